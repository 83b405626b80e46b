#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour
# sanitizers on) into build-fuzz/ and runs each for a bounded time, starting from the
# seed inputs in fuzz/corpus/. Fails on the first finding: a crash, a sanitizer report
# or a failed check. Prints each target's executions.
# usage: scripts/fuzz.sh   (FUZZ_CONVERSION_RUNS, FUZZ_MODEL_SECONDS change the bounds)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
conversion_runs=${FUZZ_CONVERSION_RUNS:-2000000}
model_seconds=${FUZZ_MODEL_SECONDS:-30}

"$root/scripts/setup.sh" test
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

export UBSAN_OPTIONS=print_stacktrace=1
# Runs one target on a fresh working corpus (new inputs go there, not into the
# repository's seeds); a finding is saved under build-fuzz/artifacts/.
run() {
    local target=$1; shift
    local corpus=$build/corpus/$target log=$build/$target.log
    rm -rf "$corpus"
    mkdir -p "$corpus" "$build/artifacts"
    if ! "$build/$target" "$@" -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
         "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "$target: FINDING (input saved in $build/artifacts/, full log $log)" >&2
        return 1
    fi
    local runs seconds seed
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    seed=$(sed -n 's/^INFO: Seed: *//p' "$log")
    echo "$target: $runs executions in $seconds s, no findings (-seed=$seed)"
}

run StrToIntFuzz -runs="$conversion_runs"
# The model's input is its two bounds (4 bytes each) and then 4-byte clock readings; a run
# reads the clock once, so only the first reading counts, and a second one lets the fuzzer
# check that it is never used.
run QueueModelFuzz -max_total_time="$model_seconds" -max_len=$((2 * 4 + 2 * 4))
