#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Cortexia and builds it.
#   bash tools/build.sh run    install what is missing, build in Release, start the program
#   bash tools/build.sh test   install what is missing, build, run every test; then build and run
#                              them all again with AddressSanitizer and UndefinedBehaviorSanitizer,
#                              and fuzz the rules that read outside input for a bounded time
set -euo pipefail

cd "$(dirname "$0")/.."
top=$(pwd)
mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: bash tools/build.sh run|test" >&2; exit 2 ;;
esac

packages=(cmake make g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev fonts-liberation2 desktop-file-utils appstream dpkg-dev)
# For the tests: a system font for the names they type in scripts the bundled fonts lack;
# debootstrap, to install the Debian package into a clean Debian 12, and lintian, to check that
# package; Weston, its headers and Qt's Wayland platform, to run the GUI suites under Wayland; the
# AT-SPI bus with its Python client, D-Bus, an X server and xdotool, to read the running program as
# a screen reader does; and the Poppler tools, to read the printed report back as PDF readers do.
if [ "$mode" = test ]; then
  packages+=(fonts-dejavu-core debootstrap lintian weston libweston-10-dev pkg-config qt6-wayland
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin xvfb xdotool poppler-utils)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)

build() { # folder, extra cmake arguments...
  local folder=$1; shift
  cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$folder" -j "$jobs"
}

if [ "$mode" = run ]; then
  build "$top/build"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Cortexia is a desktop program and needs a display; none was found." >&2
    echo "Start it from a desktop session, or run it in a virtual one: xvfb-run build/cortexia" >&2
    exit 1
  fi
  exec "$top/build/cortexia"
fi

export QT_QPA_PLATFORM=offscreen
build "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$jobs")

echo "Again with AddressSanitizer and UndefinedBehaviorSanitizer:"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORTEXIA_SANITIZE=ON
(cd "$top/build-sanitize" && ctest --output-on-failure -j "$jobs")

echo "Fuzzing the rules that read outside input (libFuzzer, 20 seconds a target):"
bash "$top/tests/fuzz/run.sh" "$top/build-fuzz" 20
