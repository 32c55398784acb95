#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian packages that are
# missing (with sudo when not root), then configures and builds in build/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CALIMBRA_BUILD:-$root/build}

packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-translations-l10n
          qt6-tools-dev qt6-l10n-tools
          qt6-multimedia-dev libespeak-ng-dev espeak-ng-data qt6-charts-dev libqt6opengl6-dev
          fonts-unfonts-core fonts-liberation2 ${CALIMBRA_EXTRA_PACKAGES:-})

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installation des paquets manquants : ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja ${CALIMBRA_CMAKE_ARGS:-}
cmake --build "$build" --parallel
