#!/usr/bin/env bash
# fuzz-coverage.sh CORPORA TARGET...: replays CORPORA/TARGET/corpus of each target through the coverage build
# (preset fuzz-coverage) and says how much of src/ the corpus reaches: lines, functions and branches.
set -euo pipefail
cd "$(dirname "$0")/.."
corpora=$1
shift
program=build/fuzz-coverage/bin/fuzzer
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "target: lines, functions, branches of src/ reached"
for target in "$@"; do
    mkdir -p "$scratch/$target"
    TMPDIR=$scratch/$target FUZZ_TARGET=$target LLVM_PROFILE_FILE=$scratch/$target.profraw \
        "$program" "$corpora/$target/corpus" -runs=0 -timeout=60 -rss_limit_mb=4096 >"$scratch/$target.log" 2>&1
    llvm-profdata-19 merge -sparse "$scratch/$target.profraw" -o "$scratch/$target.profdata"
    llvm-cov-19 report "$program" -instr-profile="$scratch/$target.profdata" "$PWD/src" |
        awk -v target="$target" '/^TOTAL/ {
            print target ": " $8 - $9 " of " $8 " lines (" $10 "), " $7 " of functions, " $13 " of branches"
        }'
done
