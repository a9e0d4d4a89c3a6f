#!/usr/bin/env bash
# Installs what running needs, builds the program alone (Release, in build-release/) and starts it (with a
# notification area, only its tray icon shows until clicked); arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-release.sh run
exec build-release/numivox "$@"
