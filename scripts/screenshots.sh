#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves a picture of every screen of the window, and of the follow-up window
# (the class, the rules dialog, the code page),
# in each language, drawn on a real X server (Xvfb), into
# build/screenshots/<code>-<screen>.png, and says where a text does not fit.
# Needs a build folder with the tests built (scripts/setup.sh) and xvfb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CALIMBRA_BUILD:-$root/build}
out=$build/screenshots
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
HOME=$home LANGUAGE=fr CALIMBRA_SCREENSHOTS_DIR=$out xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb "$build/tests/window/parts/tst_languages" \
    everyTextFitsItsControl theFollowUpWindowIsShownInTheLanguage everyTextOfTheDeskFitsItsControl | grep -E '^(FAIL|   Loc)' || status=$?
echo "$(ls "$out"/*.png | wc -l) pictures in $out"
