#!/usr/bin/env bash
# The version the programs form as they run is the one the build wrote into the files made
# before they run: both manual pages' headers, the metainfo's release and the package's version.
#   version_agreement_test.sh PACKAGE_VERSION PROGRAM... -- PAGE... -- METAINFO
set -uo pipefail
package=$1
shift
programs=()
while [ "$1" != -- ]; do programs+=("$1"); shift; done
shift
pages=()
while [ "$1" != -- ]; do pages+=("$1"); shift; done
metainfo=$2

status=0
fail() { echo "FAIL: $*"; status=1; }

shown=()
for program in "${programs[@]}"; do
    line=$("$program" --version) || fail "$(basename "$program") --version failed"
    [[ $line =~ ^$(basename "$program")\ ([^ ]+)$ ]] || { fail "$program says \"$line\""; continue; }
    shown+=("${BASH_REMATCH[1]}")
done
version=${shown[0]:-}
[ -n "$version" ] || { echo "FAIL: no program told its version"; exit 1; }
for other in "${shown[@]}"; do [ "$other" = "$version" ] || fail "the programs say $version and $other"; done

for page in "${pages[@]}"; do
    header=$(head -n 1 "$page")
    [[ $header == *" $version\" \"User Commands\"" ]] ||
        fail "$(basename "$page") is headed $header, the programs say $version"
done
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
[ "$release" = "$version" ] || fail "the metainfo's release is $release, the programs say $version"
[[ $package == "$version".* ]] || fail "the package is $package, the programs say $version"

[ "$status" -eq 0 ] && echo "PASS: the programs, ${#pages[@]} manual pages, the metainfo and the package say $version"
exit "$status"
