#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_reproducible.sh SOURCE_DIR BUILD_DIR
# Builds the program a second time, in another folder, with the build type of
# BUILD_DIR, and packages both builds: the two packages must be the same bytes.
# The second build takes the first one's SOURCE_DATE_EPOCH, as two builds of
# one commit do. A build through a compiler launcher (ccache rewrites paths
# relative to its base folder) cannot be compared with a build in another
# folder: then both builds are made here, without the launcher.
set -u
source=$1 build=$2

out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
build_type=$(cache CMAKE_BUILD_TYPE)
epoch=$(cache CALIMBRA_SOURCE_DATE_EPOCH)
[ -n "$epoch" ] || { echo "FAULT: the first build has no SOURCE_DATE_EPOCH"; exit 1; }

# build_here NAME: configures and builds the program in $out/NAME.
build_here() {
    SOURCE_DATE_EPOCH=$epoch cmake -S "$source" -B "$out/$1" -G Ninja \
        -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_TESTING=OFF >"$out/$1-configure.log" 2>&1 \
        || { cat "$out/$1-configure.log"; echo "FAULT: configure failed"; exit 1; }
    cmake --build "$out/$1" >"$out/$1-build.log" 2>&1 \
        || { tail -n 50 "$out/$1-build.log"; echo "FAULT: build failed"; exit 1; }
}
first_dir=$build
if [ -n "$(cache CMAKE_CXX_COMPILER_LAUNCHER)" ]; then
    build_here first
    first_dir=$out/first
fi
build_here second

for tree in first second; do
    dir=$first_dir
    [ $tree = second ] && dir=$out/second
    mkdir "$out/$tree-deb"
    (cd "$dir" && cpack -G DEB -B "$out/$tree-deb" >"$out/$tree-cpack.log" 2>&1) \
        || { cat "$out/$tree-cpack.log"; echo "FAULT: cpack failed in $dir"; exit 1; }
done
first=$(ls "$out"/first-deb/*.deb) second=$(ls "$out"/second-deb/*.deb)
sha256sum "$first" "$second" | sed "s|$out/||"
if ! cmp -s "$first" "$second"; then
    # Say where they differ: the file list with times, then each member.
    for tree in first second; do
        mkdir "$out/$tree-x"
        deb=$(ls "$out/$tree-deb"/*.deb)
        dpkg-deb -c "$deb" >"$out/$tree.list"
        dpkg-deb -x "$deb" "$out/$tree-x"
    done
    diff "$out/first.list" "$out/second.list"
    diff -r "$out/first-x" "$out/second-x"
    echo "FAULT: two builds of the same sources give different packages"
    exit 1
fi
echo "the two packages are the same bytes"
