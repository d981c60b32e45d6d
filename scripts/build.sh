#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build.sh DIR [cmake options...]: configures and builds Vakkoor into DIR, with the CMake
# generator that VAKKOOR_GENERATOR names (Ninja when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
generator=${VAKKOOR_GENERATOR:-Ninja}
# A folder configured with another generator is configured afresh.
fresh=()
if [ -f "$dir/CMakeCache.txt" ] &&
    ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt"; then
    fresh=(--fresh)
fi
cmake -S . -B "$dir" -G "$generator" "${fresh[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
