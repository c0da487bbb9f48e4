#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program through the real AT-SPI bus, as a screen reader does: starts a private
# D-Bus session bus, an X server (Xvfb), the AT-SPI bus launcher and the program, drives the program
# with its own keys (xdotool) and lets read_screens.py check what its screens say. Stops everything
# it started, and leaves nothing outside its temporary folder.
#
#   bash atspi_check.sh <cortexia> <texts.json> <pictures.json>
set -euo pipefail

program=$(readlink -f "$1")
texts=$(readlink -f "$2")
pictures=$(readlink -f "$3")
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-daemon Xvfb xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "atspi_check.sh: $tool is missing (bash tools/build.sh test installs it)" >&2
    exit 1
  fi
done

top=$(mktemp -d "${TMPDIR:-/tmp}/cortexia-atspi.XXXXXX")
mkdir -m 700 "$top/runtime"
mkdir -p "$top/home" "$top/work/here"
started=()

# Every process below pid, children before their parents.
descendants() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}

stop() {
  local i pid
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid=${started[i]}
    for child in $(descendants "$pid") "$pid"; do
      kill "$child" 2>/dev/null || true
    done
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$top"
}
trap stop EXIT

# Nothing of the machine's own sessions: a home, runtime folder and buses of our own.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
export HOME=$top/home XDG_RUNTIME_DIR=$top/runtime XDG_CONFIG_HOME=$top/home/.config XDG_CACHE_HOME=$top/home/.cache
unset XDG_DATA_HOME XDG_STATE_HOME # what the program keeps between runs goes below this home
export NO_AT_BRIDGE=0 GTK_A11Y=none

dbus-daemon --session --address="unix:path=$top/runtime/bus" --nofork --nopidfile </dev/null 2>"$top/dbus.log" &
started+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$top/runtime/bus

# -noreset: by default the server resets whenever its last client leaves (the readiness check
# below, the AT-SPI launcher), and a client that connects during that reset is refused; the
# program, started just then, would stop with "no Qt platform plugin could be initialized".
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$top/display" </dev/null 2>"$top/xvfb.log" &
xvfb=$!
started+=($xvfb)

# Each waits up to ten seconds for its condition.
await() { # what, command...
  local what=$1
  shift
  for _ in $(seq 200); do
    if "$@" 2>/dev/null; then return 0; fi
    sleep 0.05
  done
  echo "atspi_check.sh: $what did not start" >&2
  cat "$top/dbus.log" "$top/xvfb.log" >&2 || true
  exit 1
}
await "the session bus" test -S "$top/runtime/bus"
await "Xvfb" grep -q '[0-9]' "$top/display"
export DISPLAY=:$(head -n 1 "$top/display")
# Our own server, and taking connections.
answers() { kill -0 "$xvfb" && xdotool getdisplaygeometry >/dev/null; }
await "Xvfb on $DISPLAY" answers

/usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null 2>>"$top/dbus.log" &
started+=($!)
# Asked by name, the session bus would start a launcher of its own.
launched() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
await "the AT-SPI bus" launched

# The X connection's own warnings stay on, so a program that cannot start here says why.
(cd "$top/work/here" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_LOGGING_RULES='qt.qpa.*=false;qt.qpa.xcb.warning=true;qt.qpa.plugin.warning=true' "$program") </dev/null &
started+=($!)

/usr/bin/python3 "$here/read_screens.py" "$texts" "$pictures"
