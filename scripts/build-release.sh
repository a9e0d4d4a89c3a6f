#!/usr/bin/env bash
# Installs a package set of install-deps.sh (run, or package) and builds the program alone: Release, without
# tests or benchmarks, in build-release/, for the prefix /usr. run.sh and package.sh start with it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh "$1"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIVOX_TESTS=OFF -DNUMIVOX_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-release -j "$(nproc)"
