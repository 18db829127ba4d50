#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test tree, a plain tree as users build it and the
# fuzz targets, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# Every include must follow the library table before anything is built.
python3 scripts/check-layers.py
# Every text a user sees has a finished translation in every shipped language.
python3 scripts/check-translations.py

# Configures and builds one tree: build_tree <dir> <cmake options...>.
build_tree() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j "$jobs"
}

build_tree build-test -G Ninja -DKX_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build-test && ctest -j "$jobs" --output-on-failure -LE gl)
# The OpenGL programs run on Mesa under Xvfb; at exit the leak checker now and then crashes while
# stopping the driver's threads (its tracer, not the program, fails). Such a run is tried once more;
# a leak or a failing case fails both runs.
(cd build-test && ctest -j "$jobs" --output-on-failure -L gl --repeat until-pass:2)

# The tree a user builds: CMake's default generator, no sanitizer. A plain allocator hands a freed
# address to the next object and padding holds whatever was there, so tests must not lean on the
# sanitizer's quarantine or zeroed memory. The benchmarks are proven by the tree above.
build_tree build-plain -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_BUILD_BENCH=OFF
(cd build-plain && ctest -j "$jobs" --output-on-failure)

# libFuzzer needs clang; the engine is rebuilt with it in a tree of its own.
CC=clang CXX=clang++ build_tree build-fuzz -G Ninja -DKX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build-fuzz && ctest -j "$jobs" --output-on-failure -L fuzz)
