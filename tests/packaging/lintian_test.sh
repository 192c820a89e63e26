#!/usr/bin/env bash
# Packs the build as a .deb in a scratch folder and holds it to lintian: any error or warning
# fails. The README, which the programs' messages call the documentation, must be in it too.
#   lintian_test.sh PATH/TO/cpack BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && "$cpack" -G DEB -B "$scratch") >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(find "$scratch" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { cat "$scratch/cpack.log"; echo "FAIL: no .deb made"; exit 1; }
dpkg-deb -c "$deb" | grep ' \./usr/share/doc/tintwright/README\.md$' >/dev/null ||
    { echo "FAIL: no /usr/share/doc/tintwright/README.md in the package"; exit 1; }
# lintian leaves a cache file of its own in the temporary folder: the scratch folder's, then.
mkdir "$scratch/tmp"
TMPDIR=$scratch/tmp lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "PASS: lintian finds nothing in $(basename "$deb")"
