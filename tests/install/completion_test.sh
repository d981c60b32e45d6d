#!/usr/bin/env bash
# completion_test.sh COMPLETION: what bash offers for vakkoor-cli command lines, as a user at the
# prompt would see it after pressing Tab.
set -uo pipefail
source "$1"
status=0

# expect "WORDS..." "OFFERED": completes the last of WORDS (empty: a new word).
expect() {
    local line=$1 wanted=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vakkoor_cli
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
    if [[ $offered != "$wanted" ]]; then
        echo "\"$line\": offered \"$offered\", expected \"$wanted\""
        status=1
    fi
}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/spel een.sdk" "$dir/lijst.txt"
cd "$dir"

expect 'vakkoor-cli ' '--help analyse convert solve'
expect 'vakkoor-cli s' 'solve'
expect 'vakkoor-cli solve --' '--each --literal --max'
expect 'vakkoor-cli analyse --' '--options'
expect 'vakkoor-cli solve --max ' ''
expect 'vakkoor-cli solve --max 3 s' 'spel een.sdk'
expect 'vakkoor-cli convert l' 'lijst.txt'
exit $status
