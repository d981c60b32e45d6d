#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_format.sh ROOT: fails, naming each, when a C++ file of the project under ROOT is not as
# clang-format and ROOT/.clang-format have it. check_format.sh --catches ROOT: shows that the
# check fails on a file mis-formatted on purpose, in a copy of its own. Without clang-format
# both say so and exit 77, which CTest counts as skipped.
set -euo pipefail

if ! command -v clang-format > /dev/null; then
    echo "clang-format is not installed: the format is not checked"
    exit 77
fi

if [ "$1" = --catches ]; then
    root=$2
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    mkdir -p "$copy/game"
    cp "$root/.clang-format" "$copy/"
    printf 'int   misformatted (  ) { return 0 ; }\n' > "$copy/game/misformatted.cpp"
    if bash "$0" "$copy" > /dev/null; then
        echo "the check passed a mis-formatted file"
        exit 1
    fi
    echo "the check fails on a mis-formatted file, as it should"
    exit 0
fi

root=$1
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
    if ! clang-format --style=file --dry-run --Werror "$file" > /dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(find game files window cli tests bench Project1.cpp \( -name '*.cpp' -o -name '*.h' \) \
             -print0 2> /dev/null | sort -z)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "not formatted as .clang-format asks (clang-format -i FILE mends it):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "every C++ file is formatted"
