#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test tree and the fuzz targets, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# Every include must follow the library table before anything is built.
python3 scripts/check-layers.py
# Every text a user sees has a finished translation in every shipped language.
python3 scripts/check-translations.py

cmake -S . -B build-test -G Ninja -DKX_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j "$jobs"
(cd build-test && ctest -j "$jobs" --output-on-failure -LE gl)
# The OpenGL programs run on Mesa under Xvfb; at exit the leak checker now and then crashes while
# stopping the driver's threads (its tracer, not the program, fails). Such a run is tried once more;
# a leak or a failing case fails both runs.
(cd build-test && ctest -j "$jobs" --output-on-failure -L gl --repeat until-pass:2)

# libFuzzer needs clang; the engine is rebuilt with it in a tree of its own.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$jobs"
(cd build-fuzz && ctest -j "$jobs" --output-on-failure -L fuzz)
