#!/usr/bin/env bash
# A short tour of the engine, through the example host and the sample languages. Each command is shown as it
# runs, so that it may be copied; the words that the tour adds go to a folder of their own. A step that fails,
# or that has no answer, fails the tour.
set -euo pipefail
cd "$(dirname "$0")/.."

morph=$(printf %q "${MORPH:-build/bin/morph}")
words=$(printf %q "${TOUR_WORDS:-build/tour}")

# [lines=LIMIT] show TITLE COMMAND
show() {
    local answer
    printf '\n%s\n$ %s\n' "$1" "$2"
    answer=$(eval "$2")
    [ -n "$answer" ] || { echo "The tour got no answer." >&2; exit 1; }
    awk -v limit="${lines:-12}" 'NR <= limit { print } NR == limit + 1 { print "..." }' <<<"$answer"
}

show "Find the lemma and the grammar of a word:" "$morph English analyse went mice"
show "The same in any language:" "$morph Russian analyse людей"
show "Generate every form of a word:" "$morph German forms Haus"
lines=5 show "Or lay them out as a page for a browser:" "$morph Russian paradigm книга"
show "Check spelling and letter case:" "$morph English check Paris paris pariss"
lines=3 show "Take compounds apart:" "$morph German split Haustür Arbeitszeit"
show "Guess at a word that is in no dictionary:" "$morph English guess blorfed"
show "Suggest what was meant:" "$morph English suggest huose childern thecat"
show "Choose among the letters that a scanner offers:" "$morph English recognise '[hm]o[nu]se'"
show "Add a word to your own dictionary, here in $words:" "$morph --user $words English add Blorf"
show "From now on it is known:" "$morph --user $words English check Blorf blorf"
show "List your own words:" "$morph --user $words English words"

printf '\nTry your own words: %s --help\n' "$morph"
