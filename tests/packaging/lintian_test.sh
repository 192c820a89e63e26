#!/usr/bin/env bash
# Packs the build as a .deb in a scratch folder and holds it to lintian: any error or warning
# fails. The README, which the programs' messages call the documentation, must be in it too, with
# every page of docs/ and the screenshot beside it, and every relative link of those pages must
# name a file the package holds, so that the links work where they are installed.
#   lintian_test.sh PATH/TO/cpack BUILD_DIR SOURCE_DIR
set -euo pipefail
cpack=$1
build=$2
source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && "$cpack" -G DEB -B "$scratch") >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(find "$scratch" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { cat "$scratch/cpack.log"; echo "FAIL: no .deb made"; exit 1; }

doc=usr/share/doc/tintwright
wanted=("$doc/README.md" "$doc/docs/screenshot.png")
for page in "$source"/docs/*.md; do wanted+=("$doc/docs/$(basename "$page")"); done
dpkg-deb -x "$deb" "$scratch/root"
status=0
for file in "${wanted[@]}"; do
    [ -f "$scratch/root/$file" ] || { echo "FAIL: no /$file in the package"; status=1; }
done
# The targets of Markdown links, ](TARGET), that name no scheme: their file part must be there.
for page in "$scratch/root/$doc"/README.md "$scratch/root/$doc"/docs/*.md; do
    while read -r target; do
        file=${target%%#*}
        [ -z "$file" ] || [ -e "$(dirname "$page")/$file" ] ||
            { echo "FAIL: ${page#"$scratch/root"} links to $target, which the package lacks"; status=1; }
    done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](//; s/)$//' | grep -v '^[a-z]*:' || true)
done
[ "$status" -eq 0 ] || exit 1

# lintian leaves a cache file of its own in the temporary folder: the scratch folder's, then.
mkdir "$scratch/tmp"
TMPDIR=$scratch/tmp lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "PASS: lintian finds nothing in $(basename "$deb"), and its documentation's links hold"
