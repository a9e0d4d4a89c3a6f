#!/usr/bin/env bash
# Installs the Debian 12 packages Numivox needs. Safe to run again.
#   scripts/install-deps.sh run       what building and running the program needs
#   scripts/install-deps.sh package   that, and what making its Debian package needs
#   scripts/install-deps.sh           everything: also the tests, packaging checks, fuzzing and benchmarks
set -euo pipefail

run_packages=(
  g++ cmake ninja-build pkg-config              # build
  qt6-base-dev qt6-base-private-dev libsdl2-dev libsdl2-mixer-dev libxcb1-dev fonts-liberation2   # the program
)
package_packages=(
  dpkg-dev file                                 # cpack's Debian generator: dpkg-shlibdeps, and file to find the binaries
)
test_packages=(
  googletest libgtest-dev libgmock-dev          # unit tests
  openssl ca-certificates                       # the version check's test authority, the system's authorities
  xvfb xauth trayer xdotool xclip imagemagick x11-utils x11-xkb-utils   # whole-program tests; a German layout
  openbox tesseract-ocr tesseract-ocr-eng       # a window manager, and reading the tray tip off the screen
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi   # reading the program as a screen reader does
  desktop-file-utils appstream                  # checks of the installation and its metadata
  clang libclang-rt-14-dev                      # fuzzing
  libbenchmark-dev libmuparser-dev              # benchmarks
  espeak-ng sox librsvg2-bin                    # regenerating the clips, key bitmaps and icons
  locales                                       # a decimal-comma locale for the number-format tests
)

case "${1:-all}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|package|all]" >&2; exit 2 ;;
esac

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
if [ "${1:-all}" = all ]; then
  locale -a | grep -qx 'de_DE.utf8' || "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
