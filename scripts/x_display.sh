# Shell functions the window scripts share (sourced, not run): an X server of their own, and
# waiting for a state rather than for a fixed time.

# start_xvfb SCREEN: starts Xvfb with one screen of SCREEN (WIDTHxHEIGHTxDEPTH) on a display
# number that no other server holds, and waits until it takes connections. Sets `display` and
# `xvfb_pid`; fails when no server came up within 10 s.
start_xvfb() {
  local n tries
  display=
  for tries in $(seq 20); do
    n=$((200 + RANDOM % 300))
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display=:$n
      break
    fi
  done
  [ -n "$display" ] || { echo "no free X display number" >&2; return 1; }
  Xvfb "$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for tries in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $display" >&2
  return 1
}

# wait_until COMMAND...: waits (up to a minute, for a loaded machine) until COMMAND succeeds.
wait_until() {
  local deadline=$((SECONDS + 60))
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
