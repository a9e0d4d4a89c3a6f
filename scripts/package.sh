#!/usr/bin/env bash
# Installs what building and packaging need, builds the program alone (Release, in build-release/) and makes
# its Debian package in build-release/package/, naming the file it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-release.sh package
cpack --config build-release/CPackConfig.cmake -B build-release/package
