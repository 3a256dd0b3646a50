#!/usr/bin/env bash
# Runs the real program in a fresh run folder with an input script and checks what it did.
#   run-game-test.sh scripted-run TOLVO PROBE      start-up lines, a screenshot, exit status 0 and the
#                                                  same screenshot on a second run, under Xvfb
#   run-game-test.sh malformed-script TOLVO PROBE  a bad script is refused with its line and status 2
#   run-game-test.sh playthrough TOLVO PROBE       playthrough.script from the first logo: the screens'
#                                                  log lines in order, the art in each screenshot (PROBE
#                                                  is png-probe) and the same screenshots on a second run
set -uo pipefail
check=$1
tolvo=$2
probe=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
run=$(mktemp -d)
. "$here/../../scripts/xvfb.sh"
cleanup() {
  stop_xvfb
  rm -rf "$run"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for f in out err; do [ -f "$run/$f.txt" ] && { echo "--- std$f:"; cat "$run/$f.txt"; }; done
  exit 1
}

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
  TOLVO_INPUT_SCRIPT="$here/playthrough.script" "$tolvo" >out.txt 2>err.txt
  status=$?
  [ $status -eq 0 ] || fail "exit status $status, not 0"
  # The first logo traces its 201 updates; the opening cutscene, the game loading (to its end) and
  # the game log as they come on, each once.
  [ "$(grep -c '^time: ' err.txt)" = 201 ] || fail "the first logo did not run its 201 updates"
  grep -Fxq "time: 201" err.txt || fail "no last update of the first logo"
  trace=$(grep -Ex -e 'Application logic initialized' -e 'Cutscene State\.\.\.' -e 'Loading State\.\.\.' \
    -e 'LOADER --- mLoadIndex = [0-9]+ :: mPercent = 100' -e '\[GAME LOG\] -> Init Game Done!' out.txt |
    sed 's/mLoadIndex = [0-9]*/mLoadIndex = N/')
  [ "$trace" = "Application logic initialized
Cutscene State...
Loading State...
LOADER --- mLoadIndex = N :: mPercent = 100
[GAME LOG] -> Init Game Done!" ] || fail "the screens came on out of order: $trace"
  # Each screen's art, in logical units: the maker's navy disc, the animated logo's gold letters, the
  # title's sky and yellow prompt, the cutscene's sky and map, the loader in the middle of black; in
  # the first flight the mentor's panel in the speech box, then the intro's green "Go!", then the
  # pause button without the intro (not the scenery, which grows with the flight).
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
PROBES
  # Kept for people to look at.
  if [ -n "${TOLVO_BINARY_DIR:-}" ]; then
    rm -rf "$TOLVO_BINARY_DIR/screenshots/e2e" && mkdir -p "$TOLVO_BINARY_DIR/screenshots/e2e" && cp shots/*.png "$TOLVO_BINARY_DIR/screenshots/e2e/"
  fi
  # The same script gives the same frames.
  mv shots first
  mkdir shots
  rm -rf data && mkdir data
  TOLVO_INPUT_SCRIPT="$here/playthrough.script" "$tolvo" >out.txt 2>err.txt || fail "the second run failed"
  for f in first/*.png; do
    cmp -s "$f" "shots/${f#first/}" || fail "the second run drew another ${f#first/}"
  done
  ;;
malformed-script)
  printf '%s\n' '10 down 1 1' '20 jump' '30 exit' > input.script
  DISPLAY= TOLVO_INPUT_SCRIPT="$run/input.script" "$tolvo" >out.txt 2>err.txt
  status=$?
  [ $status -eq 2 ] || fail "exit status $status, not 2"
  grep -Fxq "input script $run/input.script:2: unknown command 'jump'" err.txt || fail "no line telling what is wrong"
  grep -q "initialized" out.txt && fail "the program started"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "PASS: $check"
