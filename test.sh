#!/usr/bin/env bash
# Builds CARDHALL and runs the whole test suite: the normal build, the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer), the window smoke test and the whole chain of
# programs in a window under Xvfb, and the Debian package (lintian; installed and started when
# run as root).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== test suite =="
run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== test suite under ASan and UBSan =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCARDHALL_SANITIZE=ON
echo "== window smoke test under Xvfb =="
scripts/window-smoke-test.sh build-test
echo "== the whole chain in a window under Xvfb =="
scripts/window-chain-test.sh build-test
echo "== Debian package =="
scripts/package-test.sh build-test
echo "All tests passed."
