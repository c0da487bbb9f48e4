#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what an installation brings: the desktop entry and AppStream metadata validate; the
# Debian package holds the program, its entry, icon, metadata, manual page, changelog and the
# licences of the code and of the bundled fonts, names its dependencies, and lintian finds no
# error or warning in it.
# Usage: package_check.sh <source folder> <build folder>
set -euo pipefail
source=$1
build=$2
desktop-file-validate "$source/content/desktop/io.github.cortexia.Cortexia.desktop"
appstreamcli validate --no-net "$source/content/desktop/io.github.cortexia.Cortexia.metainfo.xml"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
deb=$(ls "$scratch"/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/cortexia ./usr/share/applications/io.github.cortexia.Cortexia.desktop \
            ./usr/share/metainfo/io.github.cortexia.Cortexia.metainfo.xml ./usr/share/icons/hicolor/64x64/apps/cortexia.png \
            ./usr/share/man/man1/cortexia.1.gz ./usr/share/doc/cortexia/changelog.gz ./usr/share/doc/cortexia/copyright; do
  grep -q " $file\$" <<<"$contents" || { echo "missing from the package: $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || { echo "the package does not depend on $library: $depends"; exit 1; }
done
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/cortexia/copyright)
for licence in "License: GPL-3.0-or-later" "License: OFL-1.1" "SIL OPEN FONT LICENSE Version 1.1" \
               "Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation."; do
  grep -qF "$licence" <<<"$copyright" || { echo "the package's copyright file lacks: $licence"; exit 1; }
done
# Debian's own package checker, at its default level: any error or warning fails. No tag is
# overridden; the informational hardening tags (bind-now, fortify) are not warnings.
lintian --fail-on error,warning "$deb"
echo "package ok: $(basename "$deb")"
