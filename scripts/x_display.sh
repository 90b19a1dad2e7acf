# Shell functions the window scripts share (sourced, not run): an X server of their own, and
# waiting for a state rather than for a fixed time.

# start_xvfb SCREEN: starts Xvfb with one screen of SCREEN (WIDTHxHEIGHTxDEPTH) on a display
# number that no other server holds, and waits until it takes connections. Sets `display` and
# `xvfb_pid`; fails when no server came up within 10 s. Xvfb chooses the number itself, by its
# lock files, and says which once it is ready: two scripts starting at the same moment (other
# test runs on the same machine) never end up on one server. It never resets: by default a
# server starts itself afresh when its last client goes, as a program's window does when it
# replaces itself, and the next program's connection, coming meanwhile, would be refused (the
# more likely the busier the machine).
start_xvfb() {
  local ready tries
  display=
  ready=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  xvfb_pid=$!
  for tries in $(seq 100); do
    if grep -q '^[0-9][0-9]*$' "$ready"; then
      display=:$(cat "$ready")
      rm -f "$ready"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$ready"
  echo "Xvfb did not start" >&2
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
