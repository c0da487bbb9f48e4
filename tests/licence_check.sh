#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file states its licence in an SPDX tag within its first three lines.
# Usage: licence_check.sh <source folder>
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files -- '*.c' '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' .ci/run)
else
  files=$(find . -path ./build\* -prune -o \( -name '*.c' -o -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' \
          -o -name '*.cmake' -o -name CMakeLists.txt \) -print)
fi
missing=0
for file in $files; do
  case "$file" in tests/fuzz/corpus/*) continue ;; esac
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || { echo "no SPDX tag: $file"; missing=1; }
done
[ "$missing" = 0 ] && echo "every source file carries its SPDX tag"
exit "$missing"
