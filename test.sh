#!/usr/bin/env bash
# Checks the formatting, builds CARDHALL with warnings as errors and runs the whole test suite:
# the normal build, the sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer), the
# Release build (-O3, whose optimiser warns of more), the threads' tests under ThreadSanitizer, a
# short run of each fuzz harness, the window smoke test, undo, redo and resume, and the whole
# chain of programs in a window under Xvfb, and the Debian package made from the Release build
# (lintian, hardening-check; installed and started when run as root).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
# CARDHALL_JOBS: how many compilers and tests at once (default: one per core).
jobs=${CARDHALL_JOBS:-$(nproc)}

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

# The C++ sources of the tree, tracked or new (not those git ignores, such as the builds).
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}

echo "== formatting (clang-format, the repository's .clang-format) =="
sources | xargs -0 clang-format --dry-run --Werror
# The Release build is the one the package is made from, and the optimiser's warnings (-O3) are
# errors too; the sanitizer build is the Debug one, with the assertions.
echo "== test suite (Release build) =="
run_suite build-test -DCMAKE_BUILD_TYPE=Release -DCARDHALL_WERROR=ON
echo "== test suite under ASan and UBSan =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCARDHALL_SANITIZE=ON -DCARDHALL_WERROR=ON
echo "== the solver and the verdict worker under ThreadSanitizer =="
cmake -S . -B build-tsan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCARDHALL_TSAN=ON -DCARDHALL_WERROR=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target cardhall_thread_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -R '^threads\.' --output-on-failure -j"$jobs"
echo "== fuzz harnesses, a few seconds each =="
scripts/fuzz.sh 5 build-fuzz
echo "== window smoke test under Xvfb =="
scripts/window-smoke-test.sh build-test
echo "== undo, redo and resume in a window under Xvfb =="
scripts/window-journal-test.sh build-test
echo "== the whole chain in a window under Xvfb =="
scripts/window-chain-test.sh build-test
echo "== hints and the way back in a window under Xvfb =="
scripts/window-comforts-test.sh build-test
echo "== Debian package =="
scripts/package-test.sh build-test
echo "All tests passed."
