#!/usr/bin/env bash
# Runs window_bench.sh for every program of a build's game directory and the card sheet, and
# measures the processor time of each program while it waits in each of its states: the first
# complete picture against the bare SDL window, the launcher's switch to a game (Enter on its
# menu's first entry, to the game's first complete picture) against it too, and the idle cost
# in every state, as one table.
#
# Usage: bench/all_programs.sh BUILD   (e.g. bench/all_programs.sh build)
# Settings: BENCH_ROUNDS (start-up rounds for each program's first picture, default 10) and the
# others of window_bench.sh. Exit status 0 when every target is met, 1 when one is missed.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD" >&2; exit 2; }
build=$1
here=$(cd "$(dirname "$0")" && pwd)
games=$build/cardhall

# program, state, the keys (xdotool names) that lead from its first picture to that state
states=(
  "CARDHALL.EXE|menu, clock running|"
  "CARDHALL.EXE|information page|r"
  "CARDHALL.EXE|monitor configuration|m"
)
for game in GOLF CANFIELD MONTE DUCHESS FROG; do
  states+=("$game.EXE|instructions question|" "$game.EXE|instructions page|y"
    "$game.EXE|deal, waiting for a key|n" "$game.EXE|end-of-game menu|n q")
done
states+=("cardsheet|the sheet|")

missed=0
printf '%-13s %-24s %12s %12s %7s %14s\n' program state "bare (ms)" "first (ms)" ratio "CPU/10 s (ms)"
previous=
for entry in "${states[@]}"; do
  IFS='|' read -r program state keys <<<"$entry"
  path=$games/$program
  [ "$program" = cardsheet ] && path=$build/tools/cardsheet/cardsheet
  rounds=1
  [ "$program" != "$previous" ] && rounds=${BENCH_ROUNDS:-10}
  # A state reached by keys may start with a timed notice (the shuffle): let it pass first.
  settle=1
  [ -n "$keys" ] && settle=6
  # The launcher's first round of rounds also measures its switch to the game of the first entry.
  switch_key=
  [ "$program" = CARDHALL.EXE ] && [ "$rounds" != 1 ] && switch_key=Return
  # The bare window's idle cost is measured once, with the first program.
  bare_wait=0
  [ -z "$previous" ] && bare_wait=1
  output=$(BENCH_BARE_WAIT=$bare_wait BENCH_ROUNDS=$rounds BENCH_KEYS=$keys BENCH_SETTLE_SECONDS=$settle BENCH_DATA=$games \
    BENCH_SWITCH_KEY=$switch_key "$here/window_bench.sh" "$path" 2>/dev/null)
  status=$?
  [ $status -eq 2 ] && { echo "window_bench failed for $program $state" >&2; exit 2; }
  first=$(awk '/^first picture/ { print $6 " " $7 " " $8 }' <<<"$output")
  cpu=$(awk '/^CPU while/ { print $8 }' <<<"$output")
  read -r bare mine ratio <<<"$first"
  if [ "$program" = "$previous" ]; then bare=-; mine=-; ratio=-; fi
  awk -v c="$cpu" 'BEGIN { exit !(c > 15) }' && missed=1
  if [ "$ratio" != - ] && awk -v r="$ratio" 'BEGIN { exit !(r > 1.2) }'; then missed=1; fi
  printf '%-13s %-24s %12s %12s %7s %14s\n' "$program" "$state" "$bare" "$mine" "$ratio" "$cpu"
  if [ -n "$switch_key" ]; then
    read -r bare mine ratio <<<"$(awk '/^switch to/ { print $6 " " $7 " " $8 }' <<<"$output")"
    if [ -z "$ratio" ] || awk -v r="$ratio" 'BEGIN { exit !(r > 1.2) }'; then missed=1; fi
    printf '%-13s %-24s %12s %12s %7s %14s\n' "$program" "switch to a game (Enter)" "$bare" "$mine" \
      "$ratio" -
  fi
  previous=$program
done
echo "targets: first picture and switch <= 1.2 x bare, CPU <= 15 ms per 10 s idle in every state"
exit $missed
