#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# completion_test.sh COMPLETION VAKKOOR_CLI MANUAL_PAGE: bash offers, after Tab, the commands and
# options that `vakkoor-cli --help` lists, and puzzle files; the manual page names them all too.
set -uo pipefail
completion=$(realpath "$1") cli=$(realpath "$2") manual=$(realpath "$3")
source "$completion"
status=0

usage=$("$cli" --help)
# The usage lines "  vakkoor-cli WORD ...": the commands, and the options the tool takes alone.
commands=$(sed -n 's/^  vakkoor-cli \([a-z][a-z-]*\).*/\1/p' <<<"$usage" | sort -u)
alone=$(sed -n 's/^  vakkoor-cli \(--[a-z-]*\).*/\1/p' <<<"$usage" | sort -u)
options_of() {
    grep "^  vakkoor-cli $1 " <<<"$usage" | grep -o -- '--[a-z-]*' | LC_ALL=C sort -u | paste -sd' '
}

complete=_vakkoor_cli
source "$(dirname "$0")/completion_expect.sh"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/spel een.sdk" "$dir/lijst.txt" "$dir/-streep.sdk"
cd "$dir"

expect 'vakkoor-cli ' "$(printf '%s\n' $commands $alone | LC_ALL=C sort | paste -sd' ')"
for command in $commands; do
    expect "vakkoor-cli $command --" "$(options_of "$command")"
    for option in $(options_of "$command"); do
        if ! man -l "$manual" 2>/dev/null | grep -q -- "$option"; then
            echo "the manual page does not name $option of $command"
            status=1
        fi
    done
    if ! man -l "$manual" 2>/dev/null | grep -q "vakkoor-cli $command"; then
        echo "the manual page does not name the command $command"
        status=1
    fi
done
expect 'vakkoor-cli s' 'solve'
expect 'vakkoor-cli solve --max ' ''
expect 'vakkoor-cli generate --seed ' ''
expect 'vakkoor-cli solve --max 3 s' 'spel een.sdk'
expect 'vakkoor-cli convert l' 'lijst.txt'
expect 'vakkoor-cli solve -- -s' '-streep.sdk'
exit $status
