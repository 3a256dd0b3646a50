#!/usr/bin/env bash
# Runs the real program in a fresh run folder with an input script and checks what it did.
#   run-game-test.sh scripted-run TOLVO PROBE      start-up lines, a screenshot, exit status 0 and the
#                                                  same screenshot on a second run, under Xvfb
#   run-game-test.sh malformed-script TOLVO PROBE  bad scripts (and an empty setting) are refused with
#                                                  their line and status 2
#   run-game-test.sh playthrough TOLVO PROBE       playthrough.script, a whole first session from the
#                                                  first logo: the screens' log lines in order, the saved
#                                                  progress file, the art in each screenshot (PROBE is
#                                                  png-probe) and the same screenshots on a second run
#                                                  that draws every frame
#   run-game-test.sh demo TOLVO                    the demo script of ./play, once drawing only the frames
#                                                  it screenshots and once every frame: the same screenshots
#   run-game-test.sh exit-signals TOLVO PROBE X    SIGTERM and SIGINT end the program with status 0, saved,
#                                                  in script mode and in window mode, and while it starts
#   run-game-test.sh repeated-starts TOLVO         30 starts of a script that only exits, one right after
#                                                  another and six at a time, on an Xvfb that resets
#                                                  whenever its last client leaves: each ends with status 0
#   run-game-test.sh window TOLVO PROBE X          window mode driven by real X input (X is x-input): a
#                                                  click on the title, the arrow keys in a flight, Ctrl+Q;
#                                                  a WM_DELETE_WINDOW message; each ends with status 0, saved
set -uo pipefail
check=$1
tolvo=$2
probe=${3:-}
xinput=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
run=$(mktemp -d)
pid=
. "$here/../../scripts/xvfb.sh"
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  stop_xvfb
  rm -rf "$run"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for f in out err; do [ -f "$run/$f.txt" ] && { echo "--- std$f:"; cat "$run/$f.txt"; }; done
  exit 1
}

# Waits until the program running as $pid has written a line holding the text into the file, at
# most 120 s; false when it did not come or the program ended first.
wait_for() {
  for _ in $(seq 1200); do
    grep -Fq -- "$1" "$2" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Waits for the program's end; its exit status.
ended() {
  local status=0
  wait "$pid" || status=$?
  pid=
  return $status
}
saves() { grep -c '^SAVING DATA\.\.\.$' out.txt; }
# Waits for the program's end and checks that it ended with status 0, saved once, leaving the progress
# file; the case is named by $1 in a failure.
ended_saved_once() {
  ended
  local status=$?
  [ $status -eq 0 ] || fail "$1: exit status $status, not 0"
  [ "$(saves)" = 1 ] || fail "$1: saved $(saves) times, not once"
  [ "$(stat -c %s data/GameData.dat 2>/dev/null)" = 492 ] || fail "$1: no progress file"
}
# Plays a script as a new game, the program's output in out.txt and err.txt, with the settings
# given after the script (NAME=value ...); fails unless it ends with status 0. Prints its speed, for
# people: the script's frames (its exit's) against the time they took.
play_timed() {
  local name=$1 script=$2
  shift 2
  rm -rf data && mkdir data
  local started ended_at status=0
  started=$(date +%s.%N)
  env "$@" TOLVO_INPUT_SCRIPT="$script" "$tolvo" >out.txt 2>err.txt || status=$?
  ended_at=$(date +%s.%N)
  [ $status -eq 0 ] || fail "$name: exit status $status, not 0"
  awk -v n="$name" -v f="$(awk '$2 == "exit" { print $1 }' "$script")" -v a="$started" -v b="$ended_at" \
    'BEGIN { s = b - a; printf "%s: %d frames in %.1f s, %.0f frames a second, %.2f x real time\n", n, f, s, f / s, f / s / 60 }'
}
# Fails unless every screenshot in the folder given first has a byte-identical twin in the second.
same_pictures() {
  local f
  for f in "$1"/*.png; do
    cmp -s "$f" "$2/${f#"$1"/}" || fail "$3 drew another ${f#"$1"/}"
  done
}
# A 32-bit field of the saved progress file at a byte offset.
field() { od -An -t d4 -j "$1" -N 4 data/GameData.dat | tr -d ' '; }
# The indexes of the set flags of the saved progress file's table of 128 at a byte offset.
flags() { od -An -v -t u1 -j "$1" -N 128 data/GameData.dat | tr -s ' \n' '\n' | sed '/^$/d' |
    awk '$1 != 0 { printf "%s%d", n++ ? " " : "", NR - 1 }'; }

mkdir -p "$run/data" "$run/app/native"
[ -d "${TOLVO_BINARY_DIR:-}/assets" ] && ln -s "$TOLVO_BINARY_DIR/assets" "$run/app/native/assets"
cd "$run" || exit 1

case $check in
scripted-run)
  start_xvfb || fail "Xvfb did not start"
  printf '%s\n' '# tap the first screen, then take a picture of it' \
    '30 down 512 300' '31 up 512 300' '60 screenshot shots/frame60.png' '61 exit' > input.script
  mkdir shots
  TOLVO_INPUT_SCRIPT="$run/input.script" "$tolvo" >out.txt 2>err.txt
  status=$?
  [ $status -eq 0 ] || fail "exit status $status, not 0"
  expected="EGL for rendering with GL ES 1.1 initialized
Signal BPS library that navigator and screen events will be requested, initialized
Application logic initialized"
  [ "$(grep -Fx "$expected" out.txt)" = "$expected" ] || fail "the start-up lines are missing or out of order"
  [ -s shots/frame60.png ] || fail "no screenshot"
  [ "$(head -c 8 shots/frame60.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot is no PNG"
  # The same script gives the same frames.
  mv shots/frame60.png first.png
  rm -rf data && mkdir data
  TOLVO_INPUT_SCRIPT="$run/input.script" "$tolvo" >out.txt 2>err.txt || fail "the second run failed"
  cmp -s first.png shots/frame60.png || fail "the second run drew another frame 60"
  ;;
playthrough)
  start_xvfb || fail "Xvfb did not start"
  mkdir shots
  play_timed "playthrough, drawing the screenshots' frames only" "$here/playthrough.script"

  # The first logo traces its 201 updates.
  [ "$(grep -c '^time: ' err.txt)" = 201 ] || fail "the first logo did not run its 201 updates"
  grep -Fxq "time: 201" err.txt || fail "no last update of the first logo"
  # The screens' log lines in order: the opening cutscene, the game loading to its end and the first
  # flight, saved as its intro begins; the menus' loading into the traveler case, the saves of the
  # kite's purchase and of the shop tutorial's end; the game loading and the kite flight, saved as its
  # intro begins, as the score panel comes on and at Home; the menus' loading again; the saves of the
  # HQ's Back to the title and of the exit.
  trace=$(grep -Ex -e 'Application logic initialized' -e 'Cutscene State\.\.\.' -e 'Loading State\.\.\.' \
    -e 'LOADER --- mLoadIndex = [0-9]+ :: mPercent = 100' -e '\[GAME LOG\] -> Init Game Done!' \
    -e 'SAVING DATA\.\.\.' out.txt | sed 's/mLoadIndex = [0-9]*/mLoadIndex = N/')
  [ "$trace" = "Application logic initialized
Cutscene State...
Loading State...
LOADER --- mLoadIndex = N :: mPercent = 100
SAVING DATA...
[GAME LOG] -> Init Game Done!
Loading State...
LOADER --- mLoadIndex = N :: mPercent = 100
SAVING DATA...
SAVING DATA...
Loading State...
LOADER --- mLoadIndex = N :: mPercent = 100
SAVING DATA...
[GAME LOG] -> Init Game Done!
SAVING DATA...
SAVING DATA...
Loading State...
LOADER --- mLoadIndex = N :: mPercent = 100
SAVING DATA...
SAVING DATA..." ] || fail "the screens came on out of order: $trace"

  # The progress file the session left: two flights; the first award's 500 cashed in and spent on the
  # kite, the kite flight's 5443 paid in at Home; the kite owned and nothing else; the traveler case's
  # and the shop's tutorials over (3), the HQ's past the shop (2); one award won (the first flight's,
  # 28th by name), none waiting to be cashed in; the kite flight far beyond the bare first flight's 44
  # miles or so.
  [ "$(stat -c %s data/GameData.dat 2>/dev/null)" = 492 ] || fail "no progress file"
  while read -r offset name expected; do
    [ "$(field "$offset")" = "$expected" ] || fail "the saved $name is $(field "$offset"), not $expected"
  done <<'FIELDS'
0 newAwards 0
12 money 5443
24 launcherLevel -1
28 gliderLevel 0
72 flights 2
76 rocketLevel -1
88 caseTutorialStage 3
92 menuTutorialStage 2
96 shopTutorialStage 3
100 awardsGot 1
FIELDS
  [ "$(flags 108)" = 28 ] || fail "the saved awards won are [$(flags 108)], not [28]"
  [ "$(flags 236)" = "" ] || fail "saved awards still waiting: [$(flags 236)]"
  best=$(od -An -t f4 -j 16 -N 4 data/GameData.dat | tr -d ' ')
  awk -v d="$best" 'BEGIN { exit !(d >= 100 && d <= 400) }' || fail "the saved best distance is $best, not 100 to 400"

  # Each screen's art, in logical units: the maker's navy disc, the animated logo's gold letters, the
  # title's sky and yellow prompt, the cutscene's sky and map, the loader in the middle of black; in
  # the first flight the mentor's panel in the speech box, then the intro's green "Go!", then the
  # pause button without the intro; the bird leaping from the cliff top's grass, falling with no
  # ground in sight, landed on the strip before the green hills, and the mentor's word at rest. The
  # traveler case's blue country card under the mentor's grey body in the tips box, then its green
  # Cash In without the box, grey once cashed; the HQ's sky under the mentor, then its yellow Fly!
  # without him; the shop's welcome in the box at the top, the kite's yellow Buy, grey once bought;
  # the game loading's orange sky and brown dial; the kite flight's yellow "Ready?" over the bird on
  # the grass, the bird in the sky under the kite's red and yellow with no ground in sight; the score
  # panel's paper and red stamp; the HQ's gold money; the options' navy page and its yellow Music
  # switch, pale when off; the about screen's green headings and brown lines; the title again.
  while read -r shot x y w h colour tolerance least most; do
    count=$("$probe" "shots/$shot.png" "$x" "$y" "$w" "$h" "$colour" "$tolerance") || fail "$shot: no picture"
    [ "$count" -ge "$least" ] && [ "$count" -le "$most" ] ||
      fail "$shot: $count pixels of $colour in ($x, $y, $w, $h), not $least to $most"
  done <<'PROBES'
0100-maker-logo 170 125 20 30 203060 6 1000 999999
0100-maker-logo 0 0 100 100 lit 0 0 0
0330-animated-logo 140 140 200 40 FEDD6D 20 1000 999999
0530-title 200 0 80 10 9BB4FF 10 1000 999999
0530-title 230 230 230 80 FFE100 20 300 999999
0700-opening-cliff 200 0 80 10 9BB4FF 10 1000 999999
1100-opening-map 30 40 40 20 F3DFB8 10 1000 999999
1400-game-loading 200 120 80 80 lit 0 200 999999
1400-game-loading 0 0 100 100 lit 0 0 0
1700-first-flight-tips 18 38 100 10 E9C894 12 2000 999999
1880-first-flight-go 180 90 120 60 6CC04A 12 3000 999999
2000-first-flight 420 25 40 30 FFF4D6 12 1000 999999
2000-first-flight 180 90 120 60 6CC04A 12 0 0
2143-first-flight-leap 0 275 280 12 5FAF48 12 3000 999999
2143-first-flight-leap 160 220 80 60 FFB52E 12 300 999999
2300-first-flight-falling 0 240 480 80 5FAF48 12 0 0
2300-first-flight-falling 150 180 100 80 FFB52E 12 300 999999
2520-first-flight-landed 0 100 480 120 6CB85A 12 50000 999999
2520-first-flight-landed 0 285 480 20 5FAF48 12 10000 999999
2760-first-flight-over 18 38 100 10 E9C894 12 2000 999999
2950-traveler-case-tutorial 50 90 140 80 1F3F8F 10 15000 999999
2950-traveler-case-tutorial 35 220 80 60 9AA7B8 16 1500 999999
3150-traveler-case 395 97 60 17 D7F3D1 12 500 999999
3150-traveler-case 35 220 80 60 9AA7B8 16 0 0
3200-traveler-case-cashed 395 97 60 17 D7F3D1 12 0 0
3200-traveler-case-cashed 395 97 60 17 E3E3E3 8 600 999999
3560-main-menu-tips 200 0 80 10 99B2FF 10 1000 999999
3560-main-menu-tips 35 220 80 60 9AA7B8 16 1500 999999
3700-main-menu 165 95 150 45 FEDD6D 12 7000 999999
3700-main-menu 35 220 80 60 9AA7B8 16 0 0
3820-shop-welcome 18 38 100 10 E9C894 12 2000 999999
3820-shop-welcome 30 50 60 50 9AA7B8 16 1300 999999
4040-shop-kite 18 38 100 10 E9C894 12 0 0
4040-shop-kite 410 275 60 25 FEE695 12 1200 999999
4340-shop-kite-bought 410 275 60 25 FEE695 12 0 0
4340-shop-kite-bought 410 275 60 25 E3E3E3 8 1200 999999
4800-kite-flight-loading 0 0 480 60 FFDFA3 12 45000 999999
4800-kite-flight-loading 0 200 480 120 996633 12 4000 999999
5240-kite-flight-ready 150 100 180 50 FEDD6D 12 4000 999999
5240-kite-flight-ready 0 275 350 12 5FAF48 12 7000 999999
5240-kite-flight-ready 175 245 50 40 FFB52E 12 700 999999
5800-kite-flight-gliding 185 175 35 40 B63630 30 35 999999
5800-kite-flight-gliding 185 175 35 40 FFD23F 20 150 999999
5800-kite-flight-gliding 165 195 50 50 FFB52E 12 450 999999
5800-kite-flight-gliding 0 240 480 80 5FAF48 12 0 0
6830-score-panel 0 0 480 320 F3DFB8 8 150000 999999
6830-score-panel 0 0 480 320 DA5142 20 4000 999999
7040-main-menu-paid 165 95 150 45 FEDD6D 12 7000 999999
7040-main-menu-paid 380 0 100 50 FEDD6D 6 700 999999
7110-options 0 0 480 30 2E4A7A 8 20000 999999
7110-options 90 115 120 25 FEDD6D 12 2000 999999
7180-options-music-off 90 115 120 25 FEDD6D 12 0 0
7240-options-music-on 90 115 120 25 FEDD6D 12 2000 999999
7690-about 10 70 460 230 62A750 24 1200 999999
7690-about 10 70 460 230 996633 24 600 999999
7910-title-again 200 0 80 10 9BB4FF 10 1000 999999
7910-title-again 140 5 200 50 FEDD6D 30 1100 999999
PROBES
  # Kept for people to look at.
  if [ -n "${TOLVO_BINARY_DIR:-}" ]; then
    rm -rf "$TOLVO_BINARY_DIR/screenshots/e2e" && mkdir -p "$TOLVO_BINARY_DIR/screenshots/e2e" && cp shots/*.png "$TOLVO_BINARY_DIR/screenshots/e2e/"
  fi
  # The same script gives the same frames, drawn every frame or only where a screenshot reads them.
  mv shots first
  mkdir shots
  play_timed "playthrough, drawing every frame" "$here/playthrough.script" TOLVO_DRAW_EVERY_FRAME=1
  same_pictures first shots "the run that drew every frame"
  ;;
demo)
  start_xvfb || fail "Xvfb did not start"
  demo="$here/../../scripts/demo.script"
  mkdir screenshots
  play_timed "demo, drawing the screenshots' frames only" "$demo"
  mv screenshots first
  [ "$(ls first | wc -l)" = "$(grep -c ' screenshot ' "$demo")" ] || fail "the demo wrote $(ls first | wc -l) screenshots"
  mkdir screenshots
  play_timed "demo, drawing every frame" "$demo" TOLVO_DRAW_EVERY_FRAME=1
  same_pictures first screenshots "the run that drew every frame"
  ;;
exit-signals)
  start_xvfb || fail "Xvfb did not start"
  echo '1000000000 exit' > forever.script
  # With job control a background job keeps SIGINT, which a script's background job would ignore.
  set -m
  for mode in script window; do
    for signal in TERM INT; do
      # Nothing of the run before may answer for this one.
      rm -rf data out.txt err.txt && mkdir data
      if [ $mode = script ]; then
        TOLVO_INPUT_SCRIPT="$run/forever.script" "$tolvo" </dev/null >out.txt 2>err.txt &
      else
        "$tolvo" </dev/null >out.txt 2>err.txt &
      fi
      pid=$!
      # Some frames into the first logo, nothing saved yet.
      wait_for "time: 30" err.txt || fail "$mode: the first logo did not run"
      [ $mode = script ] || grep -q '^Keys: ' out.txt || fail "window: no key map, so no window"
      [ -e data/GameData.dat ] && fail "$mode: saved before the end"
      kill -$signal "$pid"
      ended_saved_once "$mode, SIG$signal"
    done
  done
  # A signal while the program starts: the X server is held, so the start-up waits on it, and the
  # signal comes once the program catches it (at the latest after 10 s). It ends the program with
  # status 0 as soon as it runs, saved.
  for signal in TERM INT; do
    rm -rf data out.txt err.txt && mkdir data
    kill -STOP "$XVFB_PID"
    TOLVO_INPUT_SCRIPT="$run/forever.script" "$tolvo" </dev/null >out.txt 2>err.txt &
    pid=$!
    for _ in $(seq 200); do
      caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
      # SIGTERM's and SIGINT's bits: the handlers are set one after the other.
      [ -n "$caught" ] && (( (0x$caught & (1 << 14 | 1 << 1)) == (1 << 14 | 1 << 1) )) && break
      sleep 0.05
    done
    kill -$signal "$pid"
    sleep 0.2
    kill -CONT "$XVFB_PID"
    ended_saved_once "starting, SIG$signal"
    grep -q '^Application logic initialized$' out.txt || fail "starting, SIG$signal: the start-up did not end"
  done
  ;;
window)
  start_xvfb || fail "Xvfb did not start"
  set -m
  # A new game in a window: clicks until the title leads into the opening cutscene, then through the
  # game loading into the first flight, where the arrow keys tilt the device; Ctrl+Q ends it.
  "$tolvo" </dev/null >out.txt 2>err.txt &
  pid=$!
  "$xinput" wait 60 || fail "no window"
  click_until() {
    for _ in $(seq 600); do
      grep -Fq -- "$1" out.txt && return 0
      kill -0 "$pid" 2>/dev/null && "$xinput" click 512 300 || return 1
      sleep 0.2
    done
    return 1
  }
  click_until "Cutscene State..." || fail "a click on the title did not start the opening"
  wait_for "mPercent = 100" out.txt || fail "the game loading did not end"
  click_until "[GAME LOG] -> Init Game Done!" || fail "the flight did not start"
  for key in Up Down Left Right; do "$xinput" hold $key 400 || fail "$key not held"; done
  "$xinput" grab window-flight.png || fail "no picture of the window"
  before=$(saves)
  "$xinput" ctrl-q || fail "Ctrl+Q not typed"
  ended
  status=$?
  [ $status -eq 0 ] || fail "Ctrl+Q: exit status $status, not 0"
  [ "$(saves)" = $((before + 1)) ] || fail "Ctrl+Q: not saved at the end"
  [ "$(field 72)" = 1 ] || fail "Ctrl+Q: the saved file counts $(field 72) flights, not 1"
  # The flight's sky over the top of the window.
  count=$("$probe" window-flight.png 0 0 480 20 lit 0) || fail "window-flight: no picture"
  [ "$count" -ge 10000 ] || fail "window-flight: only $count lit pixels at the top"

  # The window asked to close, as a window manager does on its close button.
  rm -rf data out.txt err.txt && mkdir data
  "$tolvo" </dev/null >out.txt 2>err.txt &
  pid=$!
  "$xinput" wait 60 || fail "no second window"
  wait_for "time: 30" err.txt || fail "the first logo did not run"
  "$xinput" close || fail "no WM_DELETE_WINDOW sent"
  ended_saved_once WM_DELETE_WINDOW
  if [ -n "${TOLVO_BINARY_DIR:-}" ]; then
    mkdir -p "$TOLVO_BINARY_DIR/screenshots/window" && cp window-flight.png "$TOLVO_BINARY_DIR/screenshots/window/"
  fi
  ;;
repeated-starts)
  # Each program talks to the server over one connection, which it holds from its start to its end;
  # a second one (EGL's own) could meet the server resetting and fail the start.
  start_xvfb --reset || fail "Xvfb did not start"
  echo '1 exit' > exit.script
  start_one() {
    mkdir -p "$1/data" && ln -s "$run/app" "$1/app" &&
      (cd "$1" && TOLVO_INPUT_SCRIPT="$run/exit.script" "$tolvo" </dev/null >out.txt 2>err.txt; echo $? >status)
  }
  for i in $(seq 12); do start_one "one-$i"; done
  for wave in 1 2 3; do
    starts=()
    for i in $(seq 6); do
      start_one "wave-$wave-$i" &
      starts+=($!)
    done
    wait "${starts[@]}"
  done
  [ "$(ls -d one-* wave-* | wc -l)" = 30 ] || fail "not 30 starts"
  for start in one-* wave-*; do
    [ "$(cat "$start/status")" = 0 ] || fail "$start: exit status $(cat "$start/status"), not 0: $(cat "$start/err.txt")"
  done
  ;;
malformed-script)
  # Each bad script is refused with the line that tells what is wrong, before anything starts.
  printf '%s\n' '10 down 1 1' '20 jump' '30 exit' > jump.script
  printf '20\0garbage exit\n' > nul.script
  # Screenshots go into folders of the run folder that exist, and never replace anything.
  mkdir shots && echo kept > shots/kept.png
  for shot in /tmp/absolute.png ../outside.png shots/kept.png missing/a.png; do
    printf '%s\n' '1 down 1 1' "5 screenshot $shot" '9 exit' > "shot-${shot//\//-}.script"
  done
  while IFS='|' read -r script expected; do
    if [ -n "$script" ]; then
      DISPLAY= TOLVO_INPUT_SCRIPT="$run/$script" "$tolvo" </dev/null >out.txt 2>err.txt
    else
      DISPLAY= TOLVO_INPUT_SCRIPT= "$tolvo" </dev/null >out.txt 2>err.txt
    fi
    status=$?
    expected=${expected//RUN/$run}
    [ $status -eq 2 ] || fail "${script:-empty setting}: exit status $status, not 2"
    grep -Fxq "$expected" err.txt || fail "${script:-empty setting}: no line \"$expected\""
    grep -q "initialized" out.txt && fail "${script:-empty setting}: the program started"
    [ "$(cat shots/kept.png)" = kept ] || fail "${script:-empty setting}: a screenshot replaced shots/kept.png"
  done <<'SCRIPTS'
jump.script|input script RUN/jump.script:2: unknown command 'jump'
nul.script|input script RUN/nul.script:1: '20\x00garbage' is not a frame number (1 to 1000000000)
shot--tmp-absolute.png.script|input script RUN/shot--tmp-absolute.png.script:2: screenshot path '/tmp/absolute.png' is absolute: screenshots go into the run folder
shot-..-outside.png.script|input script RUN/shot-..-outside.png.script:2: screenshot path '../outside.png' leads out of the run folder
shot-shots-kept.png.script|input script RUN/shot-shots-kept.png.script:2: screenshot path 'shots/kept.png' is already there: a screenshot never replaces a file
shot-missing-a.png.script|input script RUN/shot-missing-a.png.script:2: screenshot path 'missing/a.png': its folder does not exist
|input script: TOLVO_INPUT_SCRIPT is set but empty; name a script file, or unset it to play in a window
SCRIPTS
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "PASS: $check"
