#!/usr/bin/env bash
# With no display to show the window on, the program says so in one line and exits non-zero,
# before Qt gets to look for one.
#   no_display_test.sh PATH/TO/tintwright
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>"$err" >/dev/null
rc=$?
[ "$rc" -ne 0 ] || { echo "FAIL: exit status 0 with no display"; exit 1; }
[ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: not one line:"; cat "$err"; exit 1; }
grep -q '^tintwright: no display: ' "$err" || { echo "FAIL: unclear message:"; cat "$err"; exit 1; }
echo "PASS (exit $rc): $(cat "$err")"
