#!/usr/bin/env bash
# The host's comforts in a real SDL window under Xvfb, driven with xdotool: Ctrl+H's hint (its
# event and the cursor keys it typed, then the key it named playing the card) and Ctrl+B's way
# back through undo to the last winnable position, the window's picture grabbed at each. Usage:
# window-comforts-test.sh BUILD_DIR [SHOTS_DIR]   (SHOTS_DIR keeps the grabbed pictures)
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
shots=${2:-}
tool=$build/tests/x_window_tool
[ -x "$build/cardhall/GOLF.EXE" ] || { echo "no GOLF.EXE in $build/cardhall" >&2; exit 1; }
[ -x "$tool" ] || { echo "no x_window_tool in $build/tests" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid= program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window comforts: $*" >&2
  exit 1
}

mkdir -p "$work/game" "$work/state" "$work/out"
cp "$build/cardhall/"*.EXE "$build/cardhall/GLYPHSET.DAT" "$build/cardhall/"libcardkit.so* "$work/game/"
printf 'COLG\r\n' >"$work/game/VIDEOCFG.DAT"

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_xvfb 1024x768x24
# Deal 1234 of Golf can be won; turning its whole hand first cannot.
export DISPLAY=$display SDL_AUDIODRIVER=dummy CARDKIT_STATE=$work/state CARDKIT_DEAL=1234

(cd "$work/game" && CARDKIT_OUT=$work/out exec ./GOLF.EXE) &
program_pid=$!

# The program's window now (a new one after an undo).
window() {
  timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | tail -n 1
}
press() {
  local w
  w=$(window)
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool key --delay 100 "$@"
}
# wait_for PATTERN: until the event log has a line matching PATTERN (grep -E, whole line).
wait_for() {
  for _ in $(seq 150); do
    grep -qxE "$1" "$work/out/events.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no line \"$1\" in events.log"
}
grab() {
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  "$tool" grab "$(window)" "$shots/$1.png" || fail "cannot grab the window"
}

window >/dev/null || fail "no window"
press n
wait_for 'seed 1234'
grab dealt

# The hint: the next play of the winning line is the card three columns to the left; the hint
# types the three cursor keys and names F, which then plays it.
press ctrl+h
wait_for 'hint f'
after_hint=$(sed -n '/^hint f$/,$p' "$work/out/events.log" | grep '^key ' | head -n 3 | tr '\n' ' ')
[ "$after_hint" = "key <left> key <left> key <left> " ] || fail "the hint typed \"$after_hint\""
grep -q '^key .*[hH\x08]' "$work/out/events.log" && fail "the program saw the hint key"
grab hint
press f
wait_for 'key f'

# Turning the whole hand then loses the deal; Ctrl+B goes back through undo to the last position
# from which it could be won.
for _ in $(seq 17); do press n; done
for _ in $(seq 150); do
  [ "$(grep -c '^key n$' "$work/out/events.log")" -ge 18 ] && break
  sleep 0.1
done
grab lost
press ctrl+b
wait_for 'back [1-9][0-9]*'
wait_for 'undo [0-9]+'
grab back
echo "window comforts: hint and back in the window"
