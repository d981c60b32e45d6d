#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vakkoor_completion_test.sh COMPLETION VAKKOOR MANUAL_PAGE WORK_FOLDER: bash offers, after Tab,
# the long options that `vakkoor --help` lists, the values of the booklet's options, and files;
# the manual page names every option. WORK_FOLDER is emptied and used for the files.
set -uo pipefail
completion=$(realpath "$1") program=$(realpath "$2") manual=$(realpath "$3") work=$4
source "$completion"
status=0

usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
options=$(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | LC_ALL=C sort -u | paste -sd' ')

complete=_vakkoor
source "$(dirname "$0")/completion_expect.sh"

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
touch -- "spel een.sdk" "boekje.pdf" "-streep.sdk"

expect 'vakkoor --' "$options"
for option in $options; do
    if ! man -l "$manual" 2>/dev/null | grep -q -- "$option"; then
        echo "the manual page does not name $option"
        status=1
    fi
done
expect 'vakkoor --boekje b' 'boekje.pdf'
expect 'vakkoor --boekje uit.pdf --level ' '1 2 3 4'
expect 'vakkoor --boekje uit.pdf --per-page ' '1 2 4 6'
expect 'vakkoor --boekje uit.pdf --count ' ''
expect 'vakkoor --boekje uit.pdf --each s' 'spel een.sdk'
expect 'vakkoor s' 'spel een.sdk'
expect 'vakkoor -- -s' '-streep.sdk'
exit $status
