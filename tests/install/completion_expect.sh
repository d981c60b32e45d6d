# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the completion tests: expect "WORDS..." "OFFERED" completes the last of WORDS (empty:
# a new word) with the completion function named by $complete and compares what it offers;
# a difference is printed and sets status to 1.
expect() {
    local line=$1 wanted=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$complete"
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
    if [[ $offered != "$wanted" ]]; then
        echo "\"$line\": offered \"$offered\", expected \"$wanted\""
        status=1
    fi
}
