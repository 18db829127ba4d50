#!/usr/bin/env bash
# Installs what is missing, builds Vantorel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_BUILD_TESTS=OFF
cmake --build build -j "$(nproc)"
# Started as a child, not exec-ed, so that the program counts its start-up from its own start.
./build/app/vantorel "$@"
