#!/usr/bin/env bash
# With no display to show the window on (none named, or one that does not answer), the program
# says so in one line and exits non-zero, before Qt gets to look for one.
#   no_display_test.sh PATH/TO/tintwright
set -uo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# expect DISPLAY-VALUE MESSAGE-TAIL: runs the program with that DISPLAY (empty: unset).
expect() {
    local display=$1 tail=$2 rc
    if [ -z "$display" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$err" >/dev/null
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>"$err" >/dev/null
    fi
    rc=$?
    [ "$rc" -ne 0 ] || { echo "FAIL: exit status 0 with display '$display'"; exit 1; }
    [ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: not one line:"; cat "$err"; exit 1; }
    grep -qx "tintwright: no display: $tail" "$err" || { echo "FAIL: unclear message:"; cat "$err"; exit 1; }
    echo "PASS (exit $rc): $(cat "$err")"
}

program=$1
expect "" "neither DISPLAY nor WAYLAND_DISPLAY is set"
# A display number no X server here uses: its socket does not exist.
dead=":$((5000 + RANDOM % 1000))"
[ ! -e "/tmp/.X11-unix/X${dead#:}" ] || { echo "SKIP: display $dead is in use"; exit 0; }
expect "$dead" "cannot connect to the X display $dead"
