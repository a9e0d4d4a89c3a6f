#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test: the unit and program tests, each benchmark program once
# (so that one that hangs or fails fails the run), the same tests built with ASan+UBSan, then each fuzz
# target for FUZZ_SECONDS (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

echo "== tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== benchmarks, each once"
scripts/run-benchmarks.sh build

echo "== tests with ASan+UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIVOX_SANITIZE=ON -DNUMIVOX_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMIVOX_FUZZ=ON
cmake --build build-fuzz -j "$jobs"
scripts/run-fuzzers.sh build-fuzz "${FUZZ_SECONDS:-60}"
