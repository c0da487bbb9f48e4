#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package into a clean Debian 12 (debootstrap, minimal base) with apt, which
# brings what the package depends on, and checks that the program starts there and is still running
# after three seconds. Skipped (status 77) without root, debootstrap or a reachable Debian mirror.
# Usage: clean_install_check.sh <build folder>
set -euo pipefail
build=$1
mirror=${CORTEXIA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null; then
  echo "skipped: needs root and debootstrap"
  exit 77
fi

scratch=$(mktemp -d)
root=$scratch/root
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$scratch/debootstrap.log" 2>&1; then
  tail -3 "$scratch/debootstrap.log"
  echo "skipped: no clean Debian 12 could be made from $mirror"
  exit 77
fi
cp "$scratch"/deb/*.deb "$root/tmp/cortexia.deb"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount --bind /proc "$root/proc"

if ! chroot "$root" env DEBIAN_FRONTEND=noninteractive bash -c \
    'apt-get update -qq && apt-get install -y -qq /tmp/cortexia.deb' >"$scratch/install.log" 2>&1 </dev/null; then
  tail -20 "$scratch/install.log"
  echo "the package did not install on a clean Debian 12"
  exit 1
fi
status=0
chroot "$root" env QT_QPA_PLATFORM=offscreen HOME=/tmp bash -c 'cd /tmp && timeout 3 cortexia' \
  >"$scratch/run.log" 2>&1 </dev/null || status=$?
if [ "$status" -ne 124 ]; then
  cat "$scratch/run.log"
  echo "the installed program ended with status $status instead of running"
  exit 1
fi
echo "installed and started on a clean Debian 12: $(chroot "$root" dpkg-query -W cortexia)"
