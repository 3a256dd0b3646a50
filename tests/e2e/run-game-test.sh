#!/usr/bin/env bash
# Runs the real program in a fresh run folder with an input script and checks what it did.
#   run-game-test.sh scripted-run TOLVO      start-up lines, a screenshot, exit status 0 and the same
#                                            screenshot on a second run, under Xvfb
#   run-game-test.sh malformed-script TOLVO  a bad script is refused with its line and status 2
set -uo pipefail
check=$1
tolvo=$2
run=$(mktemp -d)
. "$(dirname "$0")/../../scripts/xvfb.sh"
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
