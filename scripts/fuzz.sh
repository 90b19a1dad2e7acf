#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each of them for a while on its seeds.
# (Warnings are not errors here: -Werror holds for the g++ builds, and clang warns of other things.)
#
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]    (defaults: 5 seconds each, build-fuzz)
#
# The harnesses run side by side. New inputs go to BUILD_DIR/corpus/NAME, which later runs go on
# from; the seeds (platform/fuzz/seeds, tools/solve/fuzz/seeds) are only read. A crash, a hang
# or a failed check leaves its input as BUILD_DIR/artifacts/NAME-crash-* (or -timeout-, -oom-), and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
dir=${2:-build-fuzz}

cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCARDHALL_FUZZ=ON -DCARDHALL_WERROR=OFF -DCARDHALL_TESTS=OFF -DCARDHALL_WINDOW=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fuzzers

names=(text_items glyphs key_script settings text_writer journal deck_reader)
# Where a harness and its seeds are: the platform's by default.
harness() {
  case $1 in
    deck_reader) echo "$dir/tools/solve/$1_fuzz" ;;
    *) echo "$dir/platform/fuzz/$1_fuzz" ;;
  esac
}
seeds() {
  case $1 in
    deck_reader) echo "tools/solve/fuzz/seeds/$1" ;;
    *) echo "platform/fuzz/seeds/$1" ;;
  esac
}
mkdir -p "$dir/artifacts"
pids=()
for name in "${names[@]}"; do
  mkdir -p "$dir/corpus/$name"
  "$(harness "$name")" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" \
    "$dir/corpus/$name" "$(seeds "$name")" >"$dir/artifacts/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/artifacts/${names[$i]}.log" |
      grep -o '[0-9]*$' || true)
    echo "fuzz ${names[$i]}: ${runs:-?} inputs in ${seconds} s, nothing found"
  else
    echo "fuzz ${names[$i]}: FAILED, see $dir/artifacts/${names[$i]}.log" >&2
    tail -n 30 "$dir/artifacts/${names[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"
