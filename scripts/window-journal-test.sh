#!/usr/bin/env bash
# Undo, redo and resume in a real SDL window under Xvfb, driven with xdotool: a game's keys are
# taken back and put back, the game is killed in the middle of a two-second notice and resumes,
# and its journal, replayed headless, ends on the window's last picture. Usage:
# window-journal-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
[ -x "$build/cardhall/GOLF.EXE" ] || { echo "no GOLF.EXE in $build/cardhall" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid= program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window journal: $*" >&2
  exit 1
}

mkdir -p "$work/game" "$work/state"
cp "$build/cardhall/"*.EXE "$build/cardhall/GLYPHSET.DAT" "$build/cardhall/"libcardkit.so* "$work/game/"
printf 'COLG\r\n' >"$work/game/VIDEOCFG.DAT"

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1024x768x24
export DISPLAY=$display SDL_AUDIODRIVER=dummy CARDKIT_STATE=$work/state

# start OUT: starts GOLF.EXE in a window, logging into OUT.
start() {
  mkdir -p "$1"
  (cd "$work/game" && CARDKIT_OUT=$1 exec ./GOLF.EXE) &
  program_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" >/dev/null ||
    fail "no window"
}
# press KEYS...: types into the program's window (a new one after an undo or redo, which is the
# only one left once the undo's event is logged).
press() {
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | tail -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --delay 100 "$@"
}
# wait_for OUT LINE: waits until the event log holds LINE.
wait_for() {
  for _ in $(seq 100); do
    grep -qxF "$2" "$1/events.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no \"$2\" in $1/events.log"
}

start "$work/one"
sleep 0.5
press n
for _ in $(seq 100); do grep -q '^seed ' "$work/one/events.log" && break; sleep 0.1; done
# N turns the next card: two card moves, each its own undo step however keys are grouped.
keys_n() { grep -c '^key n$' "$work/one/events.log" 2>/dev/null || true; }
press n
for _ in $(seq 100); do [ "$(keys_n)" -ge 2 ] && break; sleep 0.1; done
press n
for _ in $(seq 100); do [ "$(keys_n)" -ge 3 ] && break; sleep 0.1; done
press ctrl+z
wait_for "$work/one" "undo 2"
press ctrl+z
wait_for "$work/one" "undo 1"
press ctrl+y
wait_for "$work/one" "redo 2"
press ctrl+shift+z
wait_for "$work/one" "redo 3"
grep -q '^key .*[zZyY\x19\x1a]' "$work/one/events.log" && fail "the program saw an undo or redo key"

# Q then N: new cards, and the two-second "Shuffling the cards..." notice; killed in its middle.
press q
sleep 0.3
press n
sleep 1
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null || true
[ -n "$(ls "$work/state/"*.journal 2>/dev/null)" ] || fail "a kill lost the journal"

start "$work/two"
wait_for "$work/two" "resume 5"
sleep 3  # the notice goes on after the resume, then the new deal
grep -q '^seed ' "$work/two/events.log" || fail "no new deal after the resume"
press Left
wait_for "$work/two" "key <left>"
sleep 0.3
kill -TERM "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
[ -f "$work/two/end.png" ] || fail "the window left no last picture"
[ -z "$(ls "$work/state/"*.lock 2>/dev/null)" ] || fail "a lock file stayed after the end"

journal=$(ls "$work/state/"*.journal)
mkdir -p "$work/replay"
(cd "$work/game" && CARDKIT_DISPLAY=headless CARDKIT_OUT="$work/replay" CARDKIT_REPLAY=$journal ./GOLF.EXE)
cmp -s "$work/two/end.png" "$work/replay/end.png" ||
  fail "the journal replayed headless does not end on the window's last picture"
echo "window journal: undo, redo, resume after a kill in a notice, and the headless replay agree"
