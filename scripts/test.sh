#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test.sh: installs what is missing, then builds and runs every test twice: in a normal build and
# in a build with AddressSanitizer and UndefinedBehaviorSanitizer, and runs the fuzz targets
# briefly when clang is installed. Fails when any test or fuzz target fails.
# The normal build uses Ninja, the sanitizer build CMake's default generator, Unix Makefiles, so
# that both are proven to build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
for variant in normal sanitize; do
    dir="$root/build-test-$variant"
    # The normal build installs its data under another name than usual, so that the install
    # test shows that the program finds its pages wherever they go.
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    [ "$variant" = normal ] && options+=(-DCMAKE_INSTALL_DATADIR=share/games)
    generator=Ninja
    if [ "$variant" = sanitize ]; then
        options+=(-DVAKKOOR_SANITIZE=ON -DVAKKOOR_BENCHMARKS=OFF)
        generator="Unix Makefiles"
    fi
    echo "== $variant build"
    VAKKOOR_GENERATOR=$generator bash "$root/scripts/build.sh" "$dir" "${options[@]}"
    echo "== $variant tests"
    if ! ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"; then
        status=1
    fi
done

# The fuzz targets, each for a short fixed number of runs from its seeds, when clang is there;
# the console tool's is run less, since each of its runs solves, rates or analyses a puzzle.
if command -v clang++ >/dev/null; then
    dir="$root/build-test-fuzz"
    echo "== fuzz build"
    CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVAKKOOR_FUZZ=ON -DVAKKOOR_TESTS=OFF -DVAKKOOR_BENCHMARKS=OFF >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --target puzzle_reader_fuzz kept_game_fuzz cli_args_fuzz
    for target in puzzle_reader kept_game cli_args; do
        echo "== fuzz $target"
        runs=20000
        [ "$target" = cli_args ] && runs=6000
        # New inputs go to a folder of their own; the seeds in the repository stay as they are.
        found=$(mktemp -d)
        if ! "$dir/bin/${target}_fuzz" -runs=$runs -seed=1 -max_len=4096 "$found" \
            "$root/tests/fuzz/corpus/$target" </dev/null; then
            status=1
        fi
        rm -rf "$found"
    done
fi
exit $status
