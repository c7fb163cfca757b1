#!/usr/bin/env bash
# Installs the Debian packages of the named groups that are not installed yet.
set -euo pipefail

packages_of() {
    case $1 in
    build) echo g++ cmake ninja-build ccache libicu-dev zlib1g-dev libgtest-dev libgmock-dev ;;
    fuzz) echo clang-19 libclang-rt-19-dev llvm-19 ;;
    lint) echo clang-format-19 clang-tidy-19 ;;
    English) echo python3 lttoolbox-dev apertium-eng-cat fortunes fortunes-min codespell ;;
    Russian) echo python3 lttoolbox-dev apertium-bel-rus fortunes-ru ;;
    bench) echo libbenchmark-dev libhunspell-dev hunspell-en-us hunspell-ru libaspell-dev aspell-en aspell-ru \
        lttoolbox-dev libxml2-dev pkg-config ;;
    *) echo "unknown package group: $1" >&2 && return 1 ;;
    esac
}

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: assuming that the needed packages are installed." >&2
    exit 0
fi

missing=()
for group in "$@"; do
    packages=$(packages_of "$group")
    for package in $packages; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}. Without sudo, run this as root, then try again:" >&2
        echo "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo "${as_root[@]}")
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
