#!/usr/bin/env bash
# Installs a build, builds the README's host against it outside the tree, and compares what the host prints
# with what the README says.
set -euo pipefail
build=$1
samples=$2
source=$(cd "$(dirname "$0")/../.." && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints the README's first fenced block of the given kind.
readme_block() {
    awk -v fence="\`\`\`$1" '$0 == fence { inside = 1; next } inside && $0 == "```" { exit } inside' \
        "$source/README.md"
}

cmake --install "$build" --prefix "$scratch/prefix"
cp -r "$source/examples/hello" "$scratch/hello"
readme_block cpp | diff - "$scratch/hello/Hello.cpp"

cmake -S "$scratch/hello" -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix"
cmake --build "$scratch/build"
STANDARD_MORPHOLOGY_DICTIONARIES=$samples CACHED_MORPHOLOGY_DICTIONARIES=$scratch/cache \
    "$scratch/build/hello" | diff <(readme_block text) -

echo "Without languages, the host fails with the README's sentence:"
status=0
env -u STANDARD_MORPHOLOGY_DICTIONARIES CACHED_MORPHOLOGY_DICTIONARIES="$scratch/cache" \
    "$scratch/build/hello" 2>"$scratch/errors" || status=$?
[ "$status" -eq 1 ]
awk '$0 == "$ build/hello/hello" { getline; print; exit }' "$source/README.md" | diff - "$scratch/errors"

echo "The module exports only its entry points and the type information of its interfaces:"
exports=$(nm --dynamic --defined-only --just-symbols "$(find "$scratch/prefix" -name libmorphology.so.5)" |
    c++filt | LC_ALL=C sort)
grep -v '^typeinfo ' <<<"$exports" |
    diff <(printf '%s\n' GetCurrentDictionaryVersion GetCurrentModelVersion VexoDescribeModule __VexaObjUsed) -
grep '^typeinfo ' <<<"$exports" | grep -vE '^typeinfo (name )?for (Morphology::)?I[A-Z][A-Za-z]*$' && exit 1
grep -qx 'typeinfo for Morphology::IEngine' <<<"$exports"
