#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh [puzzle-file]: installs what is missing, builds Vakkoor and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DVAKKOOR_TESTS=OFF \
    -DVAKKOOR_BENCHMARKS=OFF
exec "$root/build/bin/vakkoor" "$@"
