#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Numivox needs. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config              # build
  qt6-base-dev libsdl2-dev libsdl2-mixer-dev libxcb1-dev fonts-liberation2   # the program
  googletest libgtest-dev libgmock-dev          # unit tests
  openssl ca-certificates                       # the version check's test authority, the system's authorities
  xvfb xauth trayer xdotool xclip imagemagick x11-utils   # whole-program tests
  openbox tesseract-ocr tesseract-ocr-eng       # a window manager, and reading the tray tip off the screen
  clang libclang-rt-14-dev                      # fuzzing
  libbenchmark-dev libmuparser-dev              # benchmarks
  espeak-ng sox librsvg2-bin                    # regenerating the clips and key bitmaps
  locales                                       # a decimal-comma locale for the number-format tests
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Numbers must be written with a point whatever the user's locale; the tests check that under this one.
locale -a | grep -qx 'de_DE.utf8' || "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
