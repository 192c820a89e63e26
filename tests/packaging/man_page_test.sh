#!/usr/bin/env bash
# Formats a man page as man shows it and fails on any warning of the formatter.
#   man_page_test.sh PAGE
set -uo pipefail
warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
rc=$?
[ -z "$warnings" ] || { printf 'FAIL: %s\n%s\n' "$1" "$warnings"; exit 1; }
[ "$rc" -eq 0 ] || { echo "FAIL: man exits $rc on $1"; exit 1; }
echo "PASS: $1"
