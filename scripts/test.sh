#!/usr/bin/env bash
# Sets everything up, then runs the whole test suite through ctest.
set -euo pipefail
CALIMBRA_EXTRA_PACKAGES="desktop-file-utils appstream lintian dpkg-dev xvfb xauth xdotool x11-utils ${CALIMBRA_EXTRA_PACKAGES:-}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
ctest --output-on-failure --parallel 2
