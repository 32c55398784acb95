#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, then runs the whole test suite through ctest.
set -euo pipefail
CALIMBRA_EXTRA_PACKAGES="desktop-file-utils appstream xvfb xauth xdotool x11-utils pulseaudio poppler-utils dbus at-spi2-core python3-gi gir1.2-atspi-2.0 x11-xkb-utils xkb-data orca speech-dispatcher speech-dispatcher-espeak-ng locales libglib2.0-bin lintian dpkg-dev libreoffice-calc-nogui ${CALIMBRA_EXTRA_PACKAGES:-}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
ctest --output-on-failure --parallel 2
