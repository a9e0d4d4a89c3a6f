#!/usr/bin/env bash
# Installs what running needs, builds the program alone (Release, in build-release/) and starts it (with a
# notification area, only its tray icon shows until clicked); arguments go to the program. The same build
# folder makes the Debian package (see README).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIVOX_TESTS=OFF -DNUMIVOX_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-release -j "$(nproc)" --target numivox
exec build-release/numivox "$@"
