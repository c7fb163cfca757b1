#!/usr/bin/env bash
# Runs the tour, then each command that it shows, as a reader would copy it: each must answer as in the tour,
# and neither the tour nor the copies may change the sample languages.
set -euo pipefail
morph=$1
samples=$2
source=$(cd "$(dirname "$0")/../.." && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export CACHED_MORPHOLOGY_DICTIONARIES=$scratch/cache

listing() {
    (cd "$samples" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)
}

before=$(listing)
MORPH=$morph TOUR_WORDS=$scratch/words "$source/scripts/tour.sh" >"$scratch/tour"

# Each step is a title, a line "$ COMMAND", and the first lines of its answer, perhaps followed by "...".
mapfile -t commands < <(sed -n 's/^\$ //p' "$scratch/tour")
[ ${#commands[@]} -gt 0 ]
for command in "${commands[@]}"; do
    [[ $command == "$(printf %q "$morph") "* ]] || { echo "The tour shows another program: $command" >&2; exit 1; }
    shown=$(awk -v line="\$ $command" '$0 == line { inside = 1; next } inside && ($0 == "" || $0 == "...") { exit }
        inside' "$scratch/tour")
    answer=$(cd "$source" && bash -c "$command")
    copied=$(head -n "$(wc -l <<<"$shown")" <<<"$answer")
    diff <(echo "$shown") <(echo "$copied") || { echo "Copied, it answers otherwise: $command" >&2; exit 1; }
done

diff <(echo "$before") <(listing) || { echo "The sample languages were changed." >&2; exit 1; }
