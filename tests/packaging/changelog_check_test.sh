#!/usr/bin/env bash
# Configuring stops when the changelog's newest entry is not the version being packaged or has no
# date in Debian's form: the project's build files over a changelog of each fault, in a scratch
# folder. Both are found before anything is built.
#   changelog_check_test.sh SOURCE_DIR
set -euo pipefail
source=$1
# shellcheck source=../support/shell_test.sh
. "$(dirname "$0")/../support/shell_test.sh"

entry() {  # VERSION TRAILER_DATE
    printf 'tintwright (%s) unstable; urgency=medium\n\n  * A change.\n\n' "$1"
    printf ' -- The Tintwright developers <tintwright@example.org>  %s\n' "$2"
}

check() {  # NAME EXPECTED_MESSAGE, with the changelog on standard input
    local tree=$scratch/$1
    mkdir -p "$tree/packaging"
    cp -r "$source/CMakeLists.txt" "$source/cmake" "$tree/"
    cat >"$tree/packaging/changelog"
    if cmake -S "$tree" -B "$tree/build" >"$tree/log" 2>&1; then
        fail "$1: configured"
    fi
    grep -qF "$2" "$tree/log" || { cat "$tree/log"; fail "$1: not '$2'"; }
    echo "PASS: $1 stops the configure: $2"
}

entry 1.02.0002 "22 Dec 2026 08:00:00 +0000" |
    check no_weekday "the newest entry has no date in Debian's form"
entry 1.02.0002 "Tue, 22 December 2026 08:00:00 +0000" |
    check month_in_full "the newest entry has no date in Debian's form"
entry 1.02.0001 "Tue, 22 Dec 2026 08:00:00 +0000" |
    check other_version "the newest entry is not 1.02.0002"
