#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in a tree of their own and runs each for a bounded time.
#
#   bash tests/fuzz/run.sh [build folder] [seconds per target]
#
# Defaults: build-fuzz in the repository, 20 seconds each. Each target starts from its corpus in
# tests/fuzz/corpus/<target>/ (the position module target also from the built-in modules), copied
# to a scratch folder: the fuzzer adds what it finds there, never to the repository. Every corpus
# file is run first, so the regression cases in the corpus are checked on every run. Exits non-zero
# on any finding; the scratch folder with the crashing input is then kept and named.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${2:-20}"
targets=(fuzz_wrap fuzz_name_filter fuzz_position_module)

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "run.sh: the time per target must be a whole number of seconds, got '$seconds'" >&2
    exit 2
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCORTEXIA_FUZZ=ON -DCORTEXIA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/cortexia-fuzz.XXXXXX")"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:malloc_context_size=5:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for target in "${targets[@]}"; do
    corpus="$scratch/$target/corpus"
    artifacts="$scratch/$target/artifacts"
    mkdir -p "$corpus" "$artifacts"
    cp "$here/corpus/$target/"* "$corpus/"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$artifacts/")
    if [ "$target" = fuzz_position_module ]; then
        # Near-valid modules: the built-in ones, and room to grow them a little.
        cp "$root/content/Positions1.bas" "$root/content/Positions2.bas" "$corpus/"
        options+=(-max_len=80000 -len_control=0)
    fi
    echo "== $target: $seconds s"
    status=0
    "$build/tests/fuzz/$target" "${options[@]}" "$corpus" >"$scratch/$target/log" 2>&1 || status=$?
    grep -E '^(stat::|INFO: Loaded|INFO: seed corpus|Done )' "$scratch/$target/log" || true
    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
        echo "!! $target: finding (exit status $status); log and input in $scratch/$target" >&2
        tail -n 40 "$scratch/$target/log" >&2
        failed+=("$target")
    fi
done

if [ "${#failed[@]}" -ne 0 ]; then
    echo "fuzzing found faults in: ${failed[*]} (scratch kept: $scratch)" >&2
    exit 1
fi
rm -rf "$scratch"
echo "fuzzing: no findings"
