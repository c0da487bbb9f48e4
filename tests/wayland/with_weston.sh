#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a Weston of its own: the headless backend, a private runtime folder
# (mode 0700, as Wayland asks), and the keyboard seat a desktop has (WestonSeat.c). Stops the
# compositor and removes the folder when the command ends, and exits with the command's status.
#
#   bash with_weston.sh <cortexia-weston-seat.so> <command> [arguments...]
set -euo pipefail

seat_module=$(readlink -f "$1")
shift
runtime=$(mktemp -d "${TMPDIR:-/tmp}/cortexia-wayland.XXXXXX")
chmod 700 "$runtime"
socket=wayland-cortexia
weston_pid=

stop() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT

# Weston runs as root here without further flags; --no-config keeps any weston.ini of the machine
# out, --idle-time=0 keeps the screen from blanking in a long test, and the pixman renderer composes
# the windows as a desktop would, handing each buffer back as soon as it is drawn (without a
# renderer a window that is resized waits longer for its buffers: a long suite took twice as long).
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 --no-config \
  --modules="$seat_module" --log="$runtime/weston.log" </dev/null &
weston_pid=$!

# The socket appears once Weston listens; give up after ten seconds with its log.
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    weston_pid=
    break
  fi
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "with_weston.sh: Weston did not start:" >&2
  cat "$runtime/weston.log" >&2 || true
  exit 1
fi

status=0
env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
