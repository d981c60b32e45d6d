#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# side_by_side.sh PEER_SOURCE_DIR [RUNS]: times `vakkoor-cli solve --max 2 --each SET` against
# the public solver's driver (PEER_SOURCE_DIR/each.cc, built from all .cc files of that folder)
# on six sets of data/puzzles/ and on four sets of boards made from a fixed seed (see
# bench/seeded_boards.awk: sparse boards, the same with the first three rows empty, boards with
# many solutions, and a mix of eight kinds made to be hard), after checking that both find the
# same number of solutions (0, 1 or 2) for every puzzle. Prints a Markdown table of processor time (user+sys) per puzzle,
# the best of RUNS runs (default 5) with the process start-up subtracted, and a line naming the
# machine, for bench/results-<machine>.md; progress goes to standard error.
#
#   bash bench/side_by_side.sh ~/src/peer-solver          # builds Vakkoor as the package does
#   VAKKOOR_CLI=/other/build/bin/vakkoor-cli bash bench/side_by_side.sh ~/src/peer-solver 9
#
# VAKKOOR_CLI names an existing vakkoor-cli to time instead of building one, so two builds can be
# compared. Builds go to build-side-by-side/ in the clone; Vakkoor's build needs what
# scripts/setup.sh installs. Exit status is non-zero when a build, a run or a count fails.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-side-by-side"
sets=(royle_17clue_first5000 magictour_top1465 forum_hardest_1905_11plus_first5000
    forum_hardest_1106 norvig_top95 serg_benchmark_first5000)
# The seeded sets: name, kind of seeded_boards.awk, number of boards.
seeded=("sparse_8_to_25 sparse 5000" "sparse_8_to_25_rows_empty sparse-rows-empty 5000"
    "many_solutions many-solutions 5000" "adversarial_mix mix 20000")
board_seed=32
# A run shorter than this (in ms) would be measured mostly by the timer's resolution.
min_ms=200

usage() {
    echo "usage: bash bench/side_by_side.sh PEER_SOURCE_DIR [RUNS]" >&2
    exit 1
}
if [ $# -lt 1 ] || [ $# -gt 2 ]; then usage; fi
peer_dir=$1
runs=${2:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage
if [ ! -f "$peer_dir/each.cc" ]; then
    echo "no each.cc in $peer_dir" >&2
    exit 1
fi
mkdir -p "$build"

echo "building the peer's driver" >&2
peer="$build/peer-each"
g++ -O3 -march=native -std=c++14 -o "$peer" "$peer_dir"/*.cc

if [ -n "${VAKKOOR_CLI:-}" ]; then
    cli=$(realpath "$VAKKOOR_CLI")
    [ -x "$cli" ] || { echo "not a program: $VAKKOOR_CLI" >&2; exit 1; }
    which_vakkoor="\`$cli\` ($("$cli" --version))"
else
    echo "building vakkoor-cli" >&2
    bash "$root/scripts/build.sh" "$build/vakkoor" -DCMAKE_BUILD_TYPE=Release \
        -DVAKKOOR_TESTS=OFF -DVAKKOOR_BENCHMARKS=OFF >&2
    cli="$build/vakkoor/bin/vakkoor-cli"
    commit=$(git -C "$root" describe --always --dirty 2>/dev/null || echo "an unknown commit")
    which_vakkoor="Release build of $commit"
fi

# One thread, as the peer runs; a build from before --jobs has only that.
one_thread=()
if "$cli" --help | grep -q -- --jobs; then one_thread=(--jobs 1); fi
vakkoor_run() { "$cli" solve --max 2 "${one_thread[@]}" --each "$1"; }
peer_run() { "$peer" "$1"; }

# ms: processor time (user+sys) in milliseconds of one run of program $1 ("vakkoor" or "peer")
# on file $2, its output written to $3. A global rather than an echo, so a failure ends the
# script instead of a subshell.
ms=0
cpu_ms() {
    local TIMEFORMAT='%3U %3S' u s
    if ! { time "${1}_run" "$2" >"$3" 2>"$build/stderr.txt"; } 2>"$build/time.txt"; then
        echo "$1 failed on $2:" >&2
        cat "$build/stderr.txt" >&2
        exit 1
    fi
    read -r u s <"$build/time.txt"
    # Three decimals always, whatever the locale's decimal sign: the digits are milliseconds.
    ms=$((10#${u//[^0-9]/} + 10#${s//[^0-9]/}))
}

# best[program]: the least of RUNS timings on file $1, the programs taking turns so that a
# change in the machine's load falls on both.
declare -A best
best_of_runs() {
    local i p
    best=([vakkoor]=999999999 [peer]=999999999)
    for ((i = 0; i < runs; i++)); do
        for p in vakkoor peer; do
            cpu_ms "$p" "$1" /dev/null
            if ((ms < best[$p])); then best[$p]=$ms; fi
        done
    done
    return 0
}

# The solution count of each puzzle, one a line. Vakkoor: the 81-digit lines before the blank
# line that ends a puzzle, "geen oplossing" when it found fewer than asked.
vakkoor_counts() {
    awk 'length($0) == 81 && /^[1-9]+$/ { n++; next }
         $0 == "geen oplossing" { next }
         $0 == "" { print n + 0; n = 0; next }
         { print "unexpected line " NR ": " $0 > "/dev/stderr"; bad = 1; exit 1 }
         END {
             if (bad) exit 1
             if (n) { print "no blank line at the end" > "/dev/stderr"; exit 1 }
         }' "$1"
}
# The peer: "geen oplossing", or a solution line (empty or garbage when there are two) and the
# count; then a blank line.
peer_counts() {
    awk 'state == 0 && $0 == "geen oplossing" { print 0; state = 2; next }
         state == 0 { state = 1; next }
         state == 1 && /^[12]$/ { print; state = 2; next }
         state == 2 && $0 == "" { state = 0; next }
         { print "unexpected line " NR ": " $0 > "/dev/stderr"; bad = 1; exit 1 }
         END {
             if (bad) exit 1
             if (state) { print "output cut short" > "/dev/stderr"; exit 1 }
         }' "$1"
}

check_counts() {
    local set=$1 puzzles=$2
    vakkoor_counts "$build/vakkoor-$set.out" >"$build/vakkoor-$set.counts" ||
        { echo "cannot read vakkoor-cli's output on $set" >&2; exit 1; }
    peer_counts "$build/peer-$set.out" >"$build/peer-$set.counts" ||
        { echo "cannot read the peer's output on $set" >&2; exit 1; }
    if [ "$(wc -l <"$build/vakkoor-$set.counts")" -ne "$puzzles" ] ||
        [ "$(wc -l <"$build/peer-$set.counts")" -ne "$puzzles" ] ||
        ! cmp -s "$build/vakkoor-$set.counts" "$build/peer-$set.counts"; then
        echo "MISMATCH on $set: solution counts differ (puzzle line: vakkoor, peer):" >&2
        paste -d' ' "$build/vakkoor-$set.counts" "$build/peer-$set.counts" |
            awk '$1 != $2 { print "  " NR ": " $1 ", " $2 }' | head -20 >&2
        exit 1
    fi
}

echo "start-up, $runs runs each" >&2
empty="$build/empty.txt"
: >"$empty"
best_of_runs "$empty"
declare -A startup=([vakkoor]=${best[vakkoor]} [peer]=${best[peer]})

echo "making the seeded boards (seed $board_seed)" >&2
boards="$build/boards"
mkdir -p "$boards"
# Hard puzzles and their solutions, for the kinds that start from one.
head -n 300 "$root/data/puzzles/forum_hardest_1905_11plus_first5000.txt" >"$boards/puzzles.txt"
"$cli" solve "${one_thread[@]}" --each "$boards/puzzles.txt" | grep -E '^[1-9]{81}$' >"$boards/grids.txt"
for entry in "${seeded[@]}"; do
    read -r name kind count <<<"$entry"
    awk -v kind="$kind" -v count="$count" -v seed="$board_seed" -f "$root/bench/seeded_boards.awk" \
        "$boards/puzzles.txt" "$boards/grids.txt" >"$boards/$name.txt"
    sets+=("$name")
done

rows=()
for set in "${sets[@]}"; do
    file="$root/data/puzzles/$set.txt"
    if [ ! -f "$file" ]; then file="$boards/$set.txt"; fi
    puzzles=$(wc -l <"$file")
    # One untimed run of each on the set itself: the counts to compare, and a first estimate.
    cpu_ms vakkoor "$file" "$build/vakkoor-$set.out"
    work=$((ms - startup[vakkoor]))
    cpu_ms peer "$file" "$build/peer-$set.out"
    if ((ms - startup[peer] < work)); then work=$((ms - startup[peer])); fi
    check_counts "$set" "$puzzles"

    # Repeat a short set until the faster of the two needs min_ms for it.
    reps=1
    timed="$file"
    while ((work < min_ms)); do
        if ((work < 1)); then work=1; fi
        reps=$((reps * ((min_ms * 5 / 4 + work - 1) / work)))
        timed="$build/$set-x$reps.txt"
        for ((i = 0; i < reps; i++)); do cat "$file"; done >"$timed"
        best_of_runs "$timed"
        work=$((best[vakkoor] - startup[vakkoor]))
        if ((best[peer] - startup[peer] < work)); then work=$((best[peer] - startup[peer])); fi
    done
    if ((reps == 1)); then
        best_of_runs "$timed"
    fi
    echo "$set: $puzzles puzzles x $reps, vakkoor ${best[vakkoor]} ms, peer ${best[peer]} ms" >&2
    rows+=("$set $puzzles $reps $((best[vakkoor] - startup[vakkoor]))")
    rows[-1]+=" $((best[peer] - startup[peer]))"
done

cpu=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' || true)
echo "$(date +%F), ${cpu:-unknown processor}, $(nproc) processors (nproc), load" \
    "$(cut -d' ' -f1-3 /proc/loadavg); $which_vakkoor against the public solver (g++" \
    "$(g++ -dumpfullversion) -O3 -march=native). Processor time (user+sys) of the whole process," \
    "best of $runs runs, start-up subtracted (vakkoor-cli ${startup[vakkoor]} ms, the peer" \
    "${startup[peer]} ms); short sets repeated to last ${min_ms} ms or more."
echo
echo "| set | puzzles | Vakkoor µs/puzzle | peer µs/puzzle | ratio |"
echo "|---|---:|---:|---:|---:|"
for row in "${rows[@]}"; do
    LC_ALL=C awk -v row="$row" 'BEGIN {
        split(row, f, " ")
        n = f[2] * f[3]
        if (f[4] <= 0 || f[5] <= 0) {
            print "no time left after start-up on " f[1] > "/dev/stderr"
            exit 1
        }
        printf "| %s | %d | %.1f | %.1f | %.2f |\n",
            f[1], f[2], f[4] * 1000 / n, f[5] * 1000 / n, f[4] / f[5]
    }'
done
