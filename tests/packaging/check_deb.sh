#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_deb.sh BUILD_DIR VERSION
# Makes the Debian package from the built tree and checks it as Debian would:
# lintian with no error and no warning (its full output is printed), the
# licence and changelog in place, the French manual page, the version, and no
# dependency the program does not use. Needs lintian and dpkg-dev.
set -u
build=$1 version=$2

for tool in lintian dpkg-deb cpack; do
    command -v $tool >/dev/null || { echo "FAULT: $tool not found (packages lintian, dpkg-dev)"; exit 1; }
done

out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT

faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; echo "FAULT: cpack failed"; exit 1; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "FAULT: no package made"; exit 1; }
echo "package: $(basename "$deb")"

# Lintian as Debian's archive runs it; info and pedantic tags are printed too.
lintian --info --display-info --fail-on error,warning "$deb"
status=$?
[ $status -eq 0 ] || fault "lintian reported an error or a warning (status $status)"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/share/doc/calimbra/copyright ./usr/share/doc/calimbra/changelog.Debian.gz \
            ./usr/share/man/man6/calimbra.6.gz ./usr/share/man/fr/man6/calimbra.6.gz; do
    echo "$contents" | grep -q " $path\$" || fault "$path missing from the package"
done

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fault "package version $(dpkg-deb -f "$deb" Version), expected $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
case "$depends" in
    *qt6-qpa-plugins*) fault "depends on qt6-qpa-plugins, which the program does not use" ;;
esac

# The French manual page is the one installed under fr/.
dpkg-deb -x "$deb" "$out/root"
zcat "$out/root/usr/share/man/fr/man6/calimbra.6.gz" | grep -q '^\.SH NOM' || fault "the fr manual page is not in French"

if [ "$faults" -ne 0 ]; then
    echo "$faults fault(s)"
    exit 1
fi
echo "package in order"
