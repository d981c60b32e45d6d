#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package.sh: installs what is missing, makes the Debian package of Vakkoor in build-package/
# (a Release build for /usr with the programs in /usr/games) and checks it with lintian.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" dpkg-dev file lintian
dir="$root/build-package"
# The compiler and linker hardening that Debian builds its own packages with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DVAKKOOR_TESTS=OFF \
    -DVAKKOOR_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
(cd "$dir" && cpack -G DEB)
package=$(ls "$dir"/vakkoor_*.deb)
lintian --fail-on error "$package"
echo "$package"
