#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# setup.sh [package...]: installs the Debian packages that Vakkoor needs to build, test and run,
# and any named ones; only the missing ones.
set -euo pipefail

packages=(
    g++ cmake ninja-build make
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-private-dev libgl-dev qt6-translations-l10n
    librsvg2-bin
    libgtest-dev libbenchmark-dev poppler-utils
    fonts-liberation fontconfig
    libopencv-dev fonts-dejavu-core fonts-freefont-ttf fonts-urw-base35
    xvfb xauth x11-utils
    appstream desktop-file-utils shared-mime-info man-db groff-base
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
