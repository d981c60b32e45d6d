#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package.sh: installs what is missing, then builds the Debian source and binary packages of
# Vakkoor in build-package/first/ with dpkg-buildpackage (the tests run in the build), checks them
# with lintian, builds the binary package again in build-package/second/ and compares the two .deb
# files byte for byte. Both builds start from the committed files with the working tree's changes
# to them; VAKKOOR_JOBS sets the parallel jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" dpkg-dev debhelper fakeroot file lintian

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
out="$root/build-package"
rm -rf "$out"
# A commit of the working tree's changes, made without touching the tree or the index.
snapshot=$(git -C "$root" stash create)
for build in first second; do
    mkdir -p "$out/$build"
    git -C "$root" archive --prefix="vakkoor-$version/" "${snapshot:-HEAD}" | tar -x -C "$out/$build"
done
export DEB_BUILD_OPTIONS="parallel=${VAKKOOR_JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}"

(cd "$out/first/vakkoor-$version" && dpkg-buildpackage -us -uc)
lintian --pedantic --fail-on error,warning "$out/first/vakkoor_${version}_${architecture}.changes"

(cd "$out/second/vakkoor-$version" && dpkg-buildpackage -us -uc -b)
package="vakkoor_${version}_${architecture}.deb"
if ! cmp "$out/first/$package" "$out/second/$package"; then
    echo "two builds of the same source gave different packages:" >&2
    echo "  $out/first/$package and $out/second/$package" >&2
    exit 1
fi
echo "$out/first/$package"
