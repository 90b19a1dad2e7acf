#!/usr/bin/env bash
# Measures a CARDHALL program in a window under Xvfb side by side with a bare SDL program that
# opens a window of the same size and shows one frame: the time from exec to the first complete
# picture (the picture shown when the program first waits for a key), the peak memory, and the
# processor time used while the program waits for a key, in the state that BENCH_KEYS leads to;
# and, with BENCH_SWITCH_KEY, the time from that key to the first complete picture of the
# program it starts (the launcher replacing itself with a game).
#
# Usage: bench/window_bench.sh PROGRAM
#   e.g. bench/window_bench.sh build/tools/cardsheet/cardsheet
# The program runs in a scratch directory holding copies of the data files (GLYPHSET.DAT and
# VIDEOCFG.DAT) found beside it or in the build's game directory (BUILD/cardhall); without a
# VIDEOCFG.DAT the colour monitor's scheme, EGA, is used.
#
# Settings (environment):
#   BENCH_ROUNDS=10        start-up rounds of each program (medians are reported)
#   BENCH_WAIT_SECONDS=10  how long the processor time is measured while waiting for a key
#   BENCH_SIZE=1280x960    the window size of both programs
#   BENCH_DISPLAY=:N       an X display to use instead of starting Xvfb
#   BENCH_DATA=DIR         where the data files are, if not in either of those places
#   BENCH_KEYS="n q"       keys typed (xdotool key names) after the first picture, before the
#                          processor time is measured: the state measured (default: none)
#   BENCH_SETTLE_SECONDS=1 how long after the first picture (and the keys) the measuring starts
#   BENCH_BARE_WAIT=0      leave out the bare window's idle cost (the same in every state)
#   BENCH_SWITCH_KEY=Return a key (X keysym name) that makes the program start another one from
#                          the game directory: measured from the key to the other's first picture
#
# Exit status 0 when every target is met, 1 when one is missed, 2 on a usage or set-up error.
set -euo pipefail

die() {
  echo "window_bench: $*" >&2
  exit 2
}

[ $# -eq 1 ] || die "usage: $0 PROGRAM"
program=$(realpath "$1" 2>/dev/null) || die "no program at $1"
[ -x "$program" ] || die "$program is not an executable program"
for tool in Xvfb g++ sdl2-config /usr/bin/time awk xdotool; do
  command -v "$tool" >/dev/null ||
    die "needs $tool (apt-get install xvfb g++ libsdl2-dev time gawk xdotool)"
done
keys=${BENCH_KEYS:-}

rounds=${BENCH_ROUNDS:-10}
wait_seconds=${BENCH_WAIT_SECONDS:-10}
size=${BENCH_SIZE:-1280x960}
width=${size%x*}
height=${size#*x}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The data files, so that the program shows its own picture and not a missing-file notice.
run_dir="$work/run"
mkdir -p "$run_dir"
program_dir=$(dirname "$program")
for dir in "${BENCH_DATA:-}" "$program_dir" "$program_dir/../../cardhall" "$program_dir/../cardhall"; do
  if [ -n "$dir" ] && [ -f "$dir/GLYPHSET.DAT" ]; then
    cp "$dir/GLYPHSET.DAT" "$run_dir/"
    if [ -f "$dir/VIDEOCFG.DAT" ]; then cp "$dir/VIDEOCFG.DAT" "$run_dir/"; fi
    break
  fi
done
[ -f "$run_dir/GLYPHSET.DAT" ] || echo "window_bench: no GLYPHSET.DAT found; set BENCH_DATA" >&2
switch_key=${BENCH_SWITCH_KEY:-}
if [ -n "$switch_key" ]; then
  # The programs it can start, from where the data files are.
  games_dir=${BENCH_DATA:-$program_dir}
  for other in "$games_dir"/*.EXE; do
    [ "$(realpath "$other")" = "$program" ] || ln -s "$(realpath "$other")" "$run_dir/"
  done
fi
# Without a colour scheme chosen yet, the one of a colour monitor.
[ -f "$run_dir/VIDEOCFG.DAT" ] || printf 'EGA\r\n' >"$run_dir/VIDEOCFG.DAT"

bare="$work/bare_sdl_window"
g++ -O2 -std=c++20 "$here/bare_sdl_window.cpp" $(sdl2-config --cflags --libs) -o "$bare" ||
  die "cannot build the bare SDL program"
key_press="$work/key_press"
if [ -n "$switch_key" ]; then
  g++ -O2 -std=c++20 "$here/key_press.cpp" -lX11 -l:libXtst.so.6 -o "$key_press" ||
    die "cannot build the key typing program (needs libx11-dev and libxtst6)"
fi

if [ -n "${BENCH_DISPLAY:-}" ]; then
  display=$BENCH_DISPLAY
else
  display=
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display=:$n
      break
    fi
  done
  [ -n "$display" ] || die "no free X display number"
  # -noreset: an X server left by its last client starts afresh (xkbcomp, GL drivers), tens of
  # milliseconds in which no new client is answered; on a desktop some client always stays, so
  # a program replacing itself (its connection closed at the exec) would otherwise pay for it.
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
  done
  [ -e "/tmp/.X11-unix/X${display#:}" ] || die "Xvfb did not start: $(cat "$work/xvfb.log")"
fi
export DISPLAY=$display
# No sound device is needed; the dummy driver keeps both programs from probing for one.
export SDL_AUDIODRIVER=dummy

# The processor time of a process so far (all its threads), in milliseconds to 0.1 ms: the
# scheduler's own count in /proc/PID/task/*/schedstat, in nanoseconds (the 10 ms clock ticks of
# /proc/PID/stat are too coarse for a target of 15 ms).
cpu_ms() {
  [ -d "/proc/$1" ] || return 1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.1f\n", ns / 1e6 }'
}

# run NAME WAIT -- COMMAND...: starts COMMAND under /usr/bin/time, waits for its first frame,
# then measures WAIT seconds of processor time (0: none) and ends it. Prints
# "first_frame_ms max_rss_kb cpu_ms". With WAIT "switch" it types the switch key at the first
# picture instead and prints the time from the key to the next program's first frame, in ms.
run() {
  local name=$1 wait=$2
  shift 3
  local marker="$work/$name.frame" start="$work/$name.start" memory="$work/$name.time"
  rm -f "$marker" "$start" "$memory"
  (
    cd "$run_dir"
    export CARDKIT_BENCH_FIRST_FRAME=$marker
    export CARDKIT_WINDOW_GEOMETRY="0,0,$width,$height,window"
    # Each round is ended from outside, which keeps a journal; every round must start afresh.
    export CARDKIT_STATE="$work/state-$name-$RANDOM$RANDOM"
    echo "${EPOCHREALTIME/./}" >"$start"
    exec /usr/bin/time -v -o "$memory" "$@" >/dev/null 2>"$work/$name.stderr"
  ) &
  local time_pid=$!
  local waited=0
  until [ -s "$marker" ]; do
    sleep 0.002
    waited=$((waited + 1))
    if [ $waited -gt 5000 ] || ! kill -0 "$time_pid" 2>/dev/null; then
      kill "$time_pid" 2>/dev/null || true
      die "$name showed no frame: $(cat "$work/$name.stderr" 2>/dev/null)"
    fi
  done
  local first_us start_us
  first_us=$(head -n 1 "$marker")
  start_us=$(cat "$start")
  local pid
  pid=$(cat "/proc/$time_pid/task/$time_pid/children" | awk '{ print $1 }')
  local cpu=0 switch_ms=
  if [ "$wait" = switch ]; then
    # Once the program has settled in its first wait for a key, as a player's key would find it.
    sleep 0.3
    local key_file="$work/$name.key"
    rm -f "$key_file"
    "$key_press" "$switch_key" "$key_file" || die "cannot type $switch_key"
    waited=0
    until [ "$(wc -l <"$marker")" -ge 2 ]; do
      sleep 0.002
      waited=$((waited + 1))
      if [ $waited -gt 5000 ] || ! kill -0 "$time_pid" 2>/dev/null; then
        kill "$time_pid" 2>/dev/null || true
        die "$name started no program showing a frame after $switch_key: $(cat "$work/$name.stderr")"
      fi
    done
    local key_us next_us
    key_us=$(cat "$key_file")
    next_us=$(sed -n 2p "$marker")
    switch_ms="$(((next_us - key_us) / 1000)).$(((next_us - key_us) % 1000 / 100))"
    sleep 0.3
  elif [ "$wait" != 0 ]; then
    if [ -n "$keys" ] && [ "$name" = program ]; then
      # shellcheck disable=SC2086  # the keys are separate words
      xdotool key --delay 150 $keys
    fi
    # Let start-up work (and what the keys started) settle: the wait for a key is what is measured.
    sleep "${BENCH_SETTLE_SECONDS:-1}"
    local before after
    before=$(cpu_ms "$pid") || die "$name ended before its wait for a key was measured"
    sleep "$wait"
    after=$(cpu_ms "$pid") || die "$name ended while its wait for a key was measured"
    cpu=$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.1f", a - b }')
  else
    sleep 0.3
  fi
  kill -TERM "$pid" 2>/dev/null || true  # both end on it (CARDHALL logs it as a signal)
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$time_pid" 2>/dev/null || true
  # A program that ends without closing its display leaves the X server tearing down its window
  # after it is gone; the next start must not pay for that.
  sleep 0.3
  local rss
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$memory")
  if [ -n "$switch_ms" ]; then
    echo "$switch_ms"
  else
    echo "$(((first_us - start_us) / 1000)).$(((first_us - start_us) % 1000 / 100)) $rss $cpu"
  fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "window_bench: $(basename "$program") against a bare SDL window, $size on $DISPLAY," \
  "$rounds rounds${keys:+, idle after keys: $keys}" >&2
# One unmeasured round of each first, so that both start from warm file caches.
run bare 0 -- "$bare" "$width" "$height" >/dev/null
run program 0 -- "$program" >/dev/null
: >"$work/bare.results"
: >"$work/program.results"
for _ in $(seq "$rounds"); do
  run bare 0 -- "$bare" "$width" "$height" >>"$work/bare.results"
  run program 0 -- "$program" >>"$work/program.results"
done
program_switch=
bare_beside_switch=
if [ -n "$switch_key" ]; then
  # The bare window's first picture is measured again beside each switch, so that both medians
  # come from the same minutes of the machine's life.
  : >"$work/switch.results"
  : >"$work/bare_switch.results"
  for _ in $(seq "$rounds"); do
    run bare 0 -- "$bare" "$width" "$height" >>"$work/bare_switch.results"
    run switch switch -- "$program" >>"$work/switch.results"
  done
  program_switch=$(median <"$work/switch.results")
  bare_beside_switch=$(awk '{ print $1 }' "$work/bare_switch.results" | median)
fi
# The bare window's idle cost is the same in every state: BENCH_BARE_WAIT=0 leaves it out.
bare_wait="- - -"
if [ "${BENCH_BARE_WAIT:-1}" != 0 ]; then
  bare_wait=$(run bare "$wait_seconds" -- "$bare" "$width" "$height")
fi
program_wait=$(run program "$wait_seconds" -- "$program")

bare_frame=$(awk '{ print $1 }' "$work/bare.results" | median)
program_frame=$(awk '{ print $1 }' "$work/program.results" | median)
bare_rss=$(awk '{ print $2 }' "$work/bare.results" | median)
program_rss=$(awk '{ print $2 }' "$work/program.results" | median)
bare_cpu=${bare_wait##* }
program_cpu=${program_wait##* }

awk -v bf="$bare_frame" -v pf="$program_frame" -v br="$bare_rss" -v pr="$program_rss" \
  -v bc="$bare_cpu" -v pc="$program_cpu" -v secs="$wait_seconds" -v ps="$program_switch" \
  -v bs="$bare_beside_switch" '
  function verdict(ok) { if (!ok) missed = 1; return ok ? "met" : "MISSED" }
  BEGIN {
    fmt = "%-30s %10s %10s %7s   %-18s %s\n"
    printf fmt, "measure", "bare SDL", "program", "ratio", "target", ""
    printf fmt, "first picture after exec (ms)", bf, pf, sprintf("%.2f", pf / bf), "<= 1.2 x bare", verdict(pf <= 1.2 * bf)
    if (ps != "") printf fmt, "switch to next program (ms)", bs, ps, sprintf("%.2f", ps / bs), "<= 1.2 x bare", verdict(ps <= 1.2 * bs)
    printf fmt, "peak memory, max RSS (MB)", sprintf("%.1f", br / 1024), sprintf("%.1f", pr / 1024), sprintf("%.2f", pr / br), "<= 1.3 x bare", verdict(pr <= 1.3 * br)
    printf fmt, "CPU while waiting " secs " s (ms)", bc, pc, "-", "<= " 1.5 * secs " ms", verdict(pc <= 1.5 * secs)
    exit missed
  }'
