#!/usr/bin/env bash
# Checks what an installation brings: the desktop entry and AppStream metadata validate, and the
# Debian package holds the program, its entry, icon and metadata and names its dependencies.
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
            ./usr/share/metainfo/io.github.cortexia.Cortexia.metainfo.xml ./usr/share/icons/hicolor/64x64/apps/cortexia.png; do
  grep -q " $file\$" <<<"$contents" || { echo "missing from the package: $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || { echo "the package does not depend on $library: $depends"; exit 1; }
done
echo "package ok: $(basename "$deb")"
