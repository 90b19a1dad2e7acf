#!/usr/bin/env bash
# Measures, in a real window under Xvfb and side by side in one run, the time from a key press
# to the changed picture and from a click of the pointer to the changed picture: the pointer's
# gestures must reach the program as fast as keys (median within 1 ms of the key's).
#
# Usage: bench/pointer_bench.sh BUILD_DIR
# It builds bench/pointer_echo.cpp against BUILD_DIR's cardkit library (a program whose every
# key, and every gesture through its translation into the key x, turns its picture's middle to
# the other colour) and bench/pointer_latency.cpp (an X client that presses x and clicks in
# turn through the X test extension, and reads the window's pixel under the pointer until it
# changes).
#
# Settings (environment): BENCH_ROUNDS=40 (key presses and clicks each), BENCH_SIZE=1280x960.
# Exit status 0 when the target is met, 1 when it is missed, 2 on a usage or set-up error.
set -euo pipefail

die() {
  echo "pointer_bench: $*" >&2
  exit 2
}

[ $# -eq 1 ] || die "usage: $0 BUILD_DIR"
build=$(cd "$1" 2>/dev/null && pwd) || die "no build directory $1"
[ -f "$build/cardhall/libcardkit.so" ] || die "no cardkit library in $build/cardhall"
for tool in Xvfb g++ xdotool awk; do
  command -v "$tool" >/dev/null || die "needs $tool (apt-get install xvfb g++ xdotool gawk)"
done
here=$(cd "$(dirname "$0")" && pwd)
source="$here/.."
rounds=${BENCH_ROUNDS:-40}
size=${BENCH_SIZE:-1280x960}
width=${size%x*}
height=${size#*x}

work=$(mktemp -d)
xvfb_pid=
echo_pid=
cleanup() {
  if [ -n "$echo_pid" ]; then kill -KILL "$echo_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

g++ -O2 -std=c++20 -I"$source/cardkit" -I"$source/platform" "$here/pointer_echo.cpp" \
  -L"$build/cardhall" -lcardkit -Wl,-rpath,"$build/cardhall" -o "$work/pointer_echo" ||
  die "cannot build the benchmark's program"
g++ -O2 -std=c++20 "$here/pointer_latency.cpp" -lX11 -ldl -o "$work/pointer_latency" ||
  die "cannot build the benchmark's X client"

source "$source/scripts/x_display.sh"
start_xvfb 1920x1080x24 || die "no X server"
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# The program in a window of the given size; its journal (synced at every key) and its log in
# the scratch directory.
mkdir -p "$work/run" "$work/out"
(cd "$work/run" && exec env CARDKIT_WINDOW_GEOMETRY="0,0,$width,$height,window" \
  CARDKIT_STATE="$work/state" CARDKIT_OUT="$work/out" "$work/pointer_echo" 2>"$work/stderr") &
echo_pid=$!
window=
find_window() { window=$(xdotool search --onlyvisible --pid "$echo_pid" 2>/dev/null | tail -n 1) && [ -n "$window" ]; }
wait_until find_window || die "the program's window did not appear: $(cat "$work/stderr")"
xdotool windowfocus --sync "$window"
# The middle of the window: the middle of the picture, which every key turns.
"$work/pointer_latency" "$window" $((width / 2)) $((height / 2)) x "$rounds" >"$work/times" ||
  die "the measurement failed"
# The program ends on SIGTERM by itself (status 143, logged as a signal).
kill -TERM "$echo_pid"
wait "$echo_pid" 2>/dev/null || true
echo_pid=
grep -q '^click ' "$work/out/events.log" || die "no click reached the program"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
key=$(awk '$1 == "key" { print $2 / 1000 }' "$work/times" | median)
click=$(awk '$1 == "click" { print $2 / 1000 }' "$work/times" | median)
echo "pointer_bench: $rounds key presses and $rounds clicks in turn, a $size window on $DISPLAY, load $(cut -d' ' -f1 /proc/loadavg)" >&2
awk -v k="$key" -v c="$click" 'BEGIN {
  fmt = "%-42s %9s %9s   %-22s %s\n"
  printf fmt, "measure", "key", "click", "target", ""
  ok = c - k <= 1.0
  printf fmt, "press to changed picture, median (ms)", sprintf("%.2f", k), sprintf("%.2f", c),
    "click <= key + 1 ms", ok ? "met" : "MISSED"
  exit ok ? 0 : 1
}'
