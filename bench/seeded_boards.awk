# SPDX-License-Identifier: GPL-3.0-or-later
# seeded_boards.awk: boards for timing a solver, as 81-character lines ("." an empty cell), the
# same for the same seed with any awk.
#
#   awk -v kind=KIND -v count=N -v seed=S -f bench/seeded_boards.awk PUZZLES GRIDS
#
# PUZZLES holds puzzles with one solution, GRIDS their solutions, line by line. KIND is one of
# sparse (8 to 25 digits that clash with nothing), sparse-rows-empty (the same with the first
# three rows empty), many-solutions (6 to 16 givens of a grid) or mix (the eight kinds below in
# turn).

# Park and Miller's generator: every product stays below 2^53, so awk's doubles keep it exact.
function next_random() {
    state = (state * 16807) % 2147483647
    return state
}
function below(n) { return int(next_random() / 2147483647 * n) }

function clear_board(   c) { for (c = 0; c < 81; c++) board[c] = 0 }
function board_line(   c, line) {
    line = ""
    for (c = 0; c < 81; c++) line = line (board[c] ? board[c] : ".")
    return line
}
function read_line_into_board(line,   c, ch) {
    for (c = 0; c < 81; c++) {
        ch = substr(line, c + 1, 1)
        board[c] = ch ~ /[1-9]/ ? ch + 0 : 0
    }
}
# True when digit d at cell c repeats no digit of its row, column or box.
function digit_free(c, d,   i, r, k, box) {
    r = int(c / 9); k = c % 9
    box = int(r / 3) * 27 + int(k / 3) * 3
    for (i = 0; i < 9; i++) {
        if (board[r * 9 + i] == d || board[i * 9 + k] == d) return 0
        if (board[box + int(i / 3) * 9 + i % 3] == d) return 0
    }
    return 1
}
# Up to `givens` digits, of `different` digits picked at random, on empty cells from cell `first`
# on where they clash with nothing; fewer when the tries run out.
function place_clash_free(givens, different, first,   digits, i, j, t, c, d, tries) {
    for (i = 1; i <= 9; i++) digits[i] = i
    for (i = 9; i > 1; i--) { j = 1 + below(i); t = digits[i]; digits[i] = digits[j]; digits[j] = t }
    for (tries = 0; givens > 0 && tries < 5000; tries++) {
        c = first + below(81 - first)
        d = digits[1 + below(different)]
        if (board[c] == 0 && digit_free(c, d)) { board[c] = d; givens-- }
    }
}
# `givens` digits of grid g, relabelled by relabel[d], on cells from `first` on.
function keep_of_grid(g, givens, first, relabel,   cells, n, i, j, t, c) {
    n = 0
    for (c = first; c < 81; c++) cells[n++] = c
    for (i = n - 1; i > 0; i--) { j = below(i + 1); t = cells[i]; cells[i] = cells[j]; cells[j] = t }
    for (i = 0; i < givens && i < n; i++) {
        c = cells[i]
        board[c] = relabel[substr(grids[g], c + 1, 1) + 0]
    }
}
function plain_labels(   d) { for (d = 0; d <= 9; d++) labels[d] = d }
function any_given(   c) {
    do c = below(81); while (board[c] == 0)
    return c
}

function sparse(first) { clear_board(); place_clash_free(8 + below(18), 9, first) }
function many_solutions() { clear_board(); plain_labels(); keep_of_grid(below(grid_count), 6 + below(11), 0, labels) }

# The eight kinds of the mix, each against one shortcut of a search.
function mix_board(k,   g, x, n, c, d, tries) {
    clear_board()
    if (k == 0) {
        # up to 12 digits: the second press passes every other filling
        place_clash_free(below(13), 9, 0)
    } else if (k == 1) {
        # digits anywhere, one over another: most repeat in a unit
        for (n = 2 + below(20); n > 0; n--) board[below(81)] = 1 + below(9)
    } else if (k == 2) {
        # the first row relabelled to 9 8 7 6 5 4 3 2 1 and left empty: a search in cell and
        # digit order meets the right digits last
        g = below(grid_count)
        for (x = 0; x < 9; x++) labels[substr(grids[g], x + 1, 1) + 0] = 9 - x
        keep_of_grid(g, 17 + below(10), 9, labels)
    } else if (k == 3) {
        # a hard puzzle with one given changed to a digit that clashes with nothing there
        read_line_into_board(puzzles[below(puzzle_count)])
        for (tries = 0; tries < 1000; tries++) {
            c = any_given()
            d = 1 + (board[c] + below(8)) % 9
            if (digit_free(c, d)) { board[c] = d; break }
        }
    } else if (k == 4) {
        # a hard puzzle with one to four givens taken away
        read_line_into_board(puzzles[below(puzzle_count)])
        for (n = 1 + below(4); n > 0; n--) board[any_given()] = 0
    } else if (k == 5) {
        sparse(0)
    } else if (k == 6) {
        # 14 to 25 digits of only three to six different digits
        place_clash_free(14 + below(12), 3 + below(4), 0)
    } else {
        many_solutions()
    }
}

FNR == NR { puzzles[puzzle_count++] = $1; next }
{ grids[grid_count++] = $1 }
END {
    if (puzzle_count == 0 || grid_count == 0) { print "no puzzles or grids" > "/dev/stderr"; exit 1 }
    state = seed % 2147483646 + 1
    for (i = 0; i < count; i++) {
        if (kind == "sparse") sparse(0)
        else if (kind == "sparse-rows-empty") sparse(27)
        else if (kind == "many-solutions") many_solutions()
        else if (kind == "mix") mix_board(i % 8)
        else { print "unknown kind " kind > "/dev/stderr"; exit 1 }
        print board_line()
    }
}
