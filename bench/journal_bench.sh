#!/usr/bin/env bash
# Measures undo and resume against the journal's length: Golf with journals of 0 to 10 000 keys,
# resumed and then undone once in a real window under Xvfb, and resumed on the headless machine.
# Usage: bench/journal_bench.sh BUILD_DIR
#
# The times of the window are from exec (resume) or from the Ctrl+Z sent with xdotool (undo) to
# the first frame shown, which the window appends to CARDKIT_BENCH_FIRST_FRAME; the headless
# time is the whole run of a program that resumes and ends at once (its empty key script).
#
# Settings: BENCH_ROUNDS (rounds per length, default 5), BENCH_KEYS (the lengths, default
# "0 100 1000 3000 10000"), BENCH_SIZE (window size, default 1280x960).
set -euo pipefail
die() {
  echo "journal_bench: $*" >&2
  exit 2
}
build=$(cd "${1:?usage: journal_bench.sh BUILD_DIR}" && pwd)
game_files="$build/cardhall"
[ -x "$game_files/GOLF.EXE" ] || die "no GOLF.EXE in $game_files"
for tool in Xvfb xdotool python3; do command -v "$tool" >/dev/null || die "needs $tool"; done
rounds=${BENCH_ROUNDS:-5}
lengths=${BENCH_KEYS:-0 100 1000 3000 10000}
size=${BENCH_SIZE:-1280x960}

work=$(mktemp -d)
xvfb_pid= program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/game"
cp "$game_files/"*.EXE "$game_files/GLYPHSET.DAT" "$game_files/"libcardkit.so* "$work/game/"
printf 'COLG\r\n' >"$work/game/VIDEOCFG.DAT"
: >"$work/no-keys"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_display.sh"
start_xvfb 1600x1200x24
export DISPLAY=$display SDL_AUDIODRIVER=dummy

now_us() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# lines FILE COUNT: waits until FILE has COUNT lines.
lines() {
  for _ in $(seq 400); do
    [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return 0
    sleep 0.01
  done
  die "no frame in $1"
}

# A journal of N random keys of play (moves, plays, turns of the hand; never leaving the game),
# made on the headless machine: the end of its script keeps it.
make_journal() {
  local keys=$1 state=$work/journal-$1
  mkdir -p "$state"
  python3 -c "
import random, sys
r = random.Random(1)
keys = ['<left>', '<right>', '<down>', 'n', 'f', '<left>', '<right>', '4', '6']
sys.stdout.write('n' * min(1, $keys) + ''.join(r.choice(keys) for _ in range($keys - 1)))" >"$work/keys-$keys"
  if [ "$keys" -gt 0 ]; then
    (cd "$work/game" && CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/keys-$keys" \
      CARDKIT_STATE="$state" ./GOLF.EXE)
  fi
}

printf '%8s %12s %14s %14s %12s\n' keys "journal (KB)" "resume (ms)" "undo (ms)" "headless (ms)"
for keys in $lengths; do
  make_journal "$keys"
  journal_kb=0
  if [ "$keys" -gt 0 ]; then
    journal_kb=$(du -k --apparent-size "$work/journal-$keys/"*.journal | awk '{ print $1 }')
  fi
  : >"$work/resume" && : >"$work/undo" && : >"$work/headless"
  for _ in $(seq "$rounds"); do
    rm -rf "$work/state" && cp -r "$work/journal-$keys" "$work/state"
    start=$(now_us)
    (cd "$work/game" && CARDKIT_DISPLAY=headless CARDKIT_KEYS="$work/no-keys" \
      CARDKIT_STATE="$work/state" ./GOLF.EXE)
    echo $((($(now_us) - start) / 1000)) >>"$work/headless"

    rm -rf "$work/state" && cp -r "$work/journal-$keys" "$work/state"
    marker=$work/frames
    rm -f "$marker"
    start=$(now_us)
    (cd "$work/game" && CARDKIT_STATE="$work/state" CARDKIT_BENCH_FIRST_FRAME=$marker \
      CARDKIT_WINDOW_GEOMETRY="0,0,${size%x*},${size#*x},window" exec ./GOLF.EXE) &
    program_pid=$!
    lines "$marker" 1
    echo $((($(sed -n 1p "$marker") - start) / 1000)) >>"$work/resume"
    if [ "$keys" -gt 1 ]; then
      window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" | tail -n 1)
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      sleep 0.2
      start=$(now_us)
      xdotool key ctrl+z
      lines "$marker" 2
      echo $((($(sed -n 2p "$marker") - start) / 1000)) >>"$work/undo"
    fi
    kill -9 "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    sleep 0.3  # let the X server tear the window down before the next start
  done
  undo=-
  [ -s "$work/undo" ] && undo=$(median <"$work/undo")
  printf '%8s %12s %14s %14s %12s\n' "$keys" "$journal_kb" "$(median <"$work/resume")" "$undo" \
    "$(median <"$work/headless")"
done
