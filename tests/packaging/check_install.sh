#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID VERSION
# Installs the build into a temporary prefix and checks what a desktop and a
# software centre will read there. Prints every fault, exits 1 if any.
set -u
cmake=$1 build=$2 id=$3 version=$4

prefix=$(mktemp -d) || exit 1
trap 'rm -rf "$prefix"' EXIT

faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

"$cmake" --install "$build" --prefix "$prefix" || { echo "FAULT: cmake --install failed"; exit 1; }

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

[ -x "$prefix/bin/calimbra" ] || fault "bin/calimbra missing or not executable"
# The voice module, where the program looks for it: lib/…/calimbra.
find "$prefix/lib" -path '*/calimbra/calimbra-voice.so' 2>/dev/null | grep -q . \
    || fault "lib/…/calimbra/calimbra-voice.so missing"
# The follow-up module lies where the program looks for it: lib*/calimbra/.
find "$prefix" -path "$prefix/lib*/calimbra/calimbra_followup.so" | grep -q . \
    || fault "the follow-up module calimbra_followup.so is not installed in lib/.../calimbra/"
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fault "scalable icon missing"
[ -s "$share/man/man6/calimbra.6.gz" ] || [ -s "$share/man/man6/calimbra.6" ] || fault "man page missing from man6"

# Each PNG must sit in the folder of its own size: the width and height are
# the big-endian words at bytes 16 and 20 of the PNG header.
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -s "$png" ]; then
        fault "icon ${size}x${size} missing"
        continue
    fi
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dims" = "${size}x${size}" ] || fault "icon in ${size}x${size} is $dims"
done

for tool in desktop-file-validate appstreamcli; do
    command -v $tool >/dev/null || { echo "FAULT: $tool not found (packages desktop-file-utils, appstream)"; exit 1; }
done

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fault "desktop-file-validate refused $desktop"
    # The launcher starts an installed program and names an installed icon.
    exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_cmd" ] || fault "Exec=$exec_cmd is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$id" ] || fault "Icon=$icon, expected $id"
    grep -qx 'Categories=Education;Math;' "$desktop" || fault "Categories are not Education;Math;"
else
    fault "launcher $desktop missing"
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fault "appstreamcli refused $metainfo"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fault "metainfo does not launch $id.desktop"
    grep -q '<binary>calimbra</binary>' "$metainfo" || fault "metainfo does not provide binary calimbra"
    # The newest release of the metainfo is the program's version.
    released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
    [ "$released" = "$version" ] || fault "metainfo's newest release is '$released', the program is $version"
else
    fault "metainfo $metainfo missing"
fi

# The installed program says the same version.
said=$("$prefix/bin/calimbra" --version 2>&1)
[ "$said" = "Calimbra $version" ] || fault "calimbra --version says '$said', expected 'Calimbra $version'"

# Each translation is installed where the installed program finds it, and
# used: the help in German and in English; in French without one.
for code in en es de it; do
    [ -s "$share/calimbra/translations/calimbra_$code.qm" ] || fault "translation calimbra_$code.qm missing"
done
help_de=$(LANGUAGE=de "$prefix/bin/calimbra" --help 2>&1)
case "$help_de" in "Aufruf: calimbra"*) ;; *) fault "calimbra --help in German says '$help_de'" ;; esac
help_en=$(LANGUAGE=en_GB:fr "$prefix/bin/calimbra" --help 2>&1)
case "$help_en" in "Usage: calimbra"*) ;; *) fault "calimbra --help in English says '$help_en'" ;; esac
help_fr=$(LANGUAGE=nl "$prefix/bin/calimbra" --help 2>&1)
case "$help_fr" in "Utilisation : calimbra"*) ;; *) fault "calimbra --help in Dutch (French) says '$help_fr'" ;; esac

if [ "$faults" -ne 0 ]; then
    echo "$faults fault(s)"
    exit 1
fi
echo "install tree in order"
