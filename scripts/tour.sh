#!/usr/bin/env bash
# A short tour of the engine, through the example host and the sample languages. A step that fails, or that
# has no answer, fails the tour.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export CACHED_MORPHOLOGY_DICTIONARIES=$scratch/cache

# [lines=LIMIT] show TITLE LANGUAGE COMMAND [WORD...]
show() {
    local answer
    printf '\n%s\n$ build/bin/morph %s\n' "$1" "${*:2}"
    answer=$(build/bin/morph --user "$scratch" "${@:2}")
    [ -n "$answer" ] || { echo "The tour got no answer." >&2; exit 1; }
    awk -v limit="${lines:-12}" 'NR <= limit { print } NR == limit + 1 { print "..." }' <<<"$answer"
}

show "Find the lemma and the grammar of a word:" English analyse went mice
show "The same in any language:" Russian analyse людей
show "Generate every form of a word:" German forms Haus
lines=5 show "Or lay them out as a page for a browser:" Russian paradigm книга
show "Check spelling and letter case:" English check Paris paris pariss
lines=3 show "Take compounds apart:" German split Haustür Arbeitszeit
show "Guess at a word that is in no dictionary:" English guess blorfed
show "Suggest what was meant:" English suggest huose childern thecat
show "Choose among the letters that a scanner offers:" English recognise '[hm]o[nu]se'
show "Add a word to your own dictionary:" English add Blorf
show "From now on it is known:" English check Blorf blorf
show "List your own words:" English words

printf '\nTry your own words: build/bin/morph --help\n'
