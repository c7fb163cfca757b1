#!/usr/bin/env bash
# Checks the layout of the given files, or of every source file, and runs clang-tidy over the library's.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
    mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
    files=("$@")
fi

clang-format-19 --dry-run --Werror "${files[@]}"
printf '%s\n' "${files[@]}" | { grep -E '^(platform|src)/.*\.cpp$' || true; } |
    xargs -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p build --quiet \
        --extra-arg=-Wno-ignored-optimization-argument --extra-arg=-Wno-deprecated-declarations \
        --extra-arg=-fno-caret-diagnostics
echo "Lint: ${#files[@]} files are clean."
