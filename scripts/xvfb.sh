# Sourced by the scripts that run the game headless. start_xvfb starts an Xvfb of the game's
# 1024 x 600 screen on a free display, waits for it and exports DISPLAY; XVFB_PID is its process.
# The server does not reset between clients, so one program can follow another on it; with
# --reset it does, as a server started without -noreset does whenever its last client leaves.
start_xvfb() {
  local displayfile noreset=-noreset
  [ "${1:-}" = --reset ] && noreset=
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp $noreset 3>"$displayfile" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 200); do [ -s "$displayfile" ] && break; sleep 0.1; done
  if [ ! -s "$displayfile" ]; then
    rm -f "$displayfile"
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$displayfile")"
  rm -f "$displayfile"
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}
