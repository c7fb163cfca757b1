#!/usr/bin/env bash
# fuzz.sh SECONDS TARGET...: runs the targets side by side. The corpus of each grows in
# build/libfuzzer/TARGET/corpus from run to run; its findings and its log land beside that.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
shift

# The targets write a file for every input; in memory that is much faster.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A word has at most 80 letters, so a longer input only spends time on what the engine refuses at once. An
# input of a word target is a byte for the operation, 8 of the question and 2 a letter: 192 bytes let a word
# run a little past the limit. The letters of a lattice have separators between them.
options_of() {
    case $1 in
    words | suggestions | paradigms) echo -max_len=192 ;;
    recognition) echo -max_len=512 ;;
    esac
}

fuzz() {
    local folder=build/libfuzzer/$1 verdict=clean
    mkdir -p "$folder/corpus"
    # A custom mutator turns off the fuzzer's habit of trying short inputs first and longer ones later; the
    # targets whose inputs are words gain from it as any target does, and it costs the others nothing.
    # shellcheck disable=SC2046
    TMPDIR=$scratch FUZZ_TARGET=$1 FUZZ_SEEDS=$folder/corpus build/libfuzzer/bin/fuzzer "$folder/corpus" \
        -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=512 -len_control=100 -print_final_stats=1 \
        -artifact_prefix="$folder/" $(options_of "$1") >"$folder/log" 2>&1 || verdict="FAILED, see $folder/log"
    echo "$1: $(awk '/number_of_executed_units/ { print $2 }' "$folder/log") executions," \
        "$(awk '/average_exec_per_sec/ { print $2 }' "$folder/log") a second, $verdict"
    [ "$verdict" = clean ]
}

runs=()
for target in "$@"; do
    fuzz "$target" &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do
    wait "$run" || status=1
done
exit $status
