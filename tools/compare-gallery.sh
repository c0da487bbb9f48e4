#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that a change of code changed nothing a person sees: renders the screen gallery at two
# commits, at scale 1 and at scale 2, and compares every image to the pixel.
#   bash tools/compare-gallery.sh A B [OUT]
# A and B are anything git rev-parse takes. The renders go to OUT/A-1, OUT/A-2, OUT/B-1 and OUT/B-2
# (OUT is a new temporary folder when not given), the difference images to OUT/diff-1 and
# OUT/diff-2. Exit status: 0 when nothing differs, 1 when something does, 2 on a usage or build
# error. CORTEXIA_COMPARE_IMAGES may name an already built cortexia-compare-images to use.
set -euo pipefail

usage() {
  echo "usage: bash tools/compare-gallery.sh <commit A> <commit B> [output folder]" >&2
  exit 2
}
fail() {
  echo "compare-gallery: $*" >&2
  exit 2
}
[ $# -eq 2 ] || [ $# -eq 3 ] || usage

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || fail "not inside a git checkout"
commitA=$(git -C "$repo" rev-parse --verify --quiet "$1^{commit}") || fail "no such commit: $1"
commitB=$(git -C "$repo" rev-parse --verify --quiet "$2^{commit}") || fail "no such commit: $2"
if [ $# -eq 3 ]; then
  out=$3
  mkdir -p "$out" || fail "cannot make $out"
else
  out=$(mktemp -d "${TMPDIR:-/tmp}/cortexia-gallery.XXXXXX")
fi
out=$(cd "$out" && pwd)
echo "renders and differences in $out"

# Everything built lies in one temporary folder; the worktrees in it are unregistered again on
# every way out, so no stale checkout is left behind in the repository.
work=$(mktemp -d "${TMPDIR:-/tmp}/compare-gallery.XXXXXX")
worktrees=()
# shellcheck disable=SC2317 # called by the trap
cleanup() {
  for tree in "${worktrees[@]}"; do
    git -C "$repo" worktree remove --force "$tree" >/dev/null 2>&1 || true
  done
  rm -rf "$work"
  git -C "$repo" worktree prune >/dev/null 2>&1 || true
}
trap cleanup EXIT
trap 'exit 2' INT TERM

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Configures and builds one target of a source tree; the log is shown only when it fails.
build() {
  local source=$1 binary=$2 target=$3
  local log=$binary.log
  if ! { cmake -S "$source" -B "$binary" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" &&
         cmake --build "$binary" --target "$target" -j2; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    fail "building $target from $source failed (log above)"
  fi
}

# The comparator comes from this checkout, so both commits are judged by the same rules.
compare=${CORTEXIA_COMPARE_IMAGES:-}
if [ -z "$compare" ]; then
  echo "building cortexia-compare-images from $repo"
  build "$repo" "$work/compare-build" cortexia-compare-images
  compare=$(find "$work/compare-build" -name cortexia-compare-images -type f -perm -u+x | head -n 1)
fi
[ -x "$compare" ] || fail "no cortexia-compare-images program: ${compare:-not built}"

# Builds the gallery of one commit in its own detached worktree and renders it at both scales.
# The locale is fixed so nothing but the code decides what is drawn.
render() {
  local label=$1 commit=$2 tree=$work/$1
  echo "building cortexia-gallery at $label = $commit"
  git -C "$repo" worktree add --quiet --detach "$tree" "$commit" || fail "cannot check out $commit"
  worktrees+=("$tree")
  build "$tree" "$tree/build" cortexia-gallery
  local gallery
  gallery=$(find "$tree/build" -name cortexia-gallery -type f -perm -u+x | head -n 1)
  [ -n "$gallery" ] || fail "the build of $commit made no cortexia-gallery"
  for scale in 1 2; do
    rm -rf "${out:?}/$label-$scale"
    echo "rendering $label at scale $scale"
    env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING \
      QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale LANG=C.UTF-8 LC_ALL=C.UTF-8 \
      "$gallery" "$out/$label-$scale" || fail "the gallery of $commit failed at scale $scale"
  done
}

render A "$commitA"
render B "$commitB"

status=0
counts=()
for scale in 1 2; do
  rm -rf "${out:?}/diff-$scale"
  echo "scale $scale:"
  set +e
  report=$("$compare" "$out/A-$scale" "$out/B-$scale" "$out/diff-$scale")
  result=$?
  set -e
  printf '%s\n' "$report" | sed 's/^/  /'
  [ "$result" -le 1 ] || fail "the comparison at scale $scale could not be made"
  [ "$result" -eq 0 ] || status=1
  summary=$(printf '%s\n' "$report" | tail -n 1)
  [[ $summary =~ ^compared:\ ([0-9]+)\ images,\ ([0-9]+)\ differ$ ]] || fail "unexpected report: $summary"
  counts+=("${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}")
done
echo "gallery: ${counts[0]} images at scale 1, ${counts[2]} at scale 2; $((counts[1] + counts[3])) differ"
exit "$status"
