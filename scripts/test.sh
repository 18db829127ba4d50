#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test tree, a plain tree as users build it, a
# thread-sanitizer tree of the threaded tests and the fuzz targets, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# Line tables are enough for the sanitizers' stack traces and keep each tree a third of its size
# with full debug information (some four hundred programs link the whole application).
lines_only=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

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

build_tree build-test -G Ninja -DKX_SANITIZE=ON "${lines_only[@]}"
(cd build-test && ctest -j "$jobs" --output-on-failure -LE gl)
# The OpenGL programs run on Mesa under Xvfb; at exit the leak checker now and then crashes while
# stopping the driver's threads (its tracer, not the program, fails). Such a run is tried once more;
# a leak or a failing case fails both runs.
(cd build-test && ctest -j "$jobs" --output-on-failure -L gl --repeat until-pass:2)
# A small disk (a CI machine's) cannot hold the next tree beside this one once it has passed.
if [ "$(df -Pk . | awk 'NR == 2 { print int($4 / 1048576) }')" -lt 40 ]; then
  rm -rf build-test
fi

# The tree a user builds: CMake's default generator, no sanitizer. A plain allocator hands a freed
# address to the next object and padding holds whatever was there, so tests must not lean on the
# sanitizer's quarantine or zeroed memory. The benchmarks are proven by the tree above.
build_tree build-plain "${lines_only[@]}" -DKX_BUILD_BENCH=OFF
(cd build-plain && ctest -j "$jobs" --output-on-failure)
if [ "$(df -Pk . | awk 'NR == 2 { print int($4 / 1048576) }')" -lt 40 ]; then
  rm -rf build-plain
fi

# The thread sanitizer runs the tests of the playback threads and the show tree's lock in a tree
# of its own, which builds only them. A report or a hang fails the run.
tsan_tests='^(output_playback_projector(manager|manager_threads|thread)_test|model_showtreelock_test)$'
cmake -S . -B build-tsan -G Ninja -DKX_TSAN=ON -DKX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-tsan -j "$jobs" --target output_playback_projectormanager_test \
  output_playback_projectormanager_threads_test output_playback_projectorthread_test model_showtreelock_test
# Kernels that randomise more than 28 bits of the memory map make the sanitizer stop with
# "unexpected memory mapping"; it runs without randomisation where the system lets it.
tsan_run=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  tsan_run=(setarch "$(uname -m)" -R)
fi
(cd build-tsan && ${tsan_run[@]+"${tsan_run[@]}"} ctest -j "$jobs" --output-on-failure -R "$tsan_tests")

# libFuzzer needs clang; the engine is rebuilt with it in a tree of its own.
CC=clang CXX=clang++ build_tree build-fuzz -G Ninja -DKX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build-fuzz && ctest -j "$jobs" --output-on-failure -L fuzz)
