#!/usr/bin/env bash
# Builds CARDHALL and starts the launcher in the game directory (build/cardhall).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"
# One line of progress for the player; the build's own output goes to a file, shown on failure.
mkdir -p build
log=build/build.log
echo "Building CARDHALL in build/ (a minute or two the first time; details in $log) ..."
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCARDHALL_TESTS=OFF &&
  cmake --build build -j"$(nproc)"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; its whole output is in $log." >&2
  exit 1
fi
cd build/cardhall
exec ./CARDHALL.EXE
