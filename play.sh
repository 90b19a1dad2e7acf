#!/usr/bin/env bash
# Builds CARDHALL and starts the launcher in the game directory (build/cardhall).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCARDHALL_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/cardhall
exec ./CARDHALL.EXE
