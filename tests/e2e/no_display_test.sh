#!/usr/bin/env bash
# With no display to show the window on (none named, or none that answers, on any platform Qt
# would try), the program says so in one line and exits 1, before Qt gets to look for one.
#   no_display_test.sh PATH/TO/tintwright
set -uo pipefail
program=$1
# shellcheck source=../support/shell_test.sh
. "$(dirname "$0")/../support/shell_test.sh"
mkdir -m 700 "$scratch/runtime"  # a runtime folder where no compositor listens

# A display number no X server here uses: its socket does not exist.
dead=":$((5000 + RANDOM % 1000))"
[ ! -e "/tmp/.X11-unix/X${dead#:}" ] || fail "display $dead is in use"

# expect 'VARIABLE=VALUE ...' MESSAGE-TAIL: runs the program with only those display settings.
expect() {
    local settings=$1 tail=$2 rc
    # shellcheck disable=SC2086  # the settings are words on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$scratch/runtime" $settings "$program" 2>"$scratch/err" >/dev/null
    rc=$?
    [ "$rc" -eq 1 ] || fail "exit status $rc with '$settings': $(cat "$scratch/err")"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line with '$settings': $(cat "$scratch/err")"
    grep -qxF "tintwright: no display: $tail" "$scratch/err" ||
        fail "unclear message with '$settings': $(cat "$scratch/err")"
    echo "PASS ($settings): $(cat "$scratch/err")"
}

x="cannot connect to the X display $dead"
wl="cannot connect to the Wayland display"
expect "" "neither DISPLAY nor WAYLAND_DISPLAY is set"
expect "DISPLAY=$dead" "$x"
# A Wayland session comes first, then X11, as Qt tries them.
expect "WAYLAND_DISPLAY=wayland-0" "$wl wayland-0, and DISPLAY is not set"
expect "DISPLAY=$dead WAYLAND_DISPLAY=wayland-0" "$wl wayland-0, and $x"
expect "DISPLAY=$dead WAYLAND_DISPLAY=$scratch/runtime/gone" "$wl $scratch/runtime/gone, and $x"
expect "XDG_SESSION_TYPE=wayland" "$wl wayland-0, and DISPLAY is not set"
expect "XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-1" \
    "XDG_RUNTIME_DIR is not set, so the Wayland display wayland-1 is not found, and DISPLAY is not set"
# QT_QPA_PLATFORM decides alone, a list in its order.
expect "QT_QPA_PLATFORM=xcb" "DISPLAY is not set"
expect "QT_QPA_PLATFORM=wayland DISPLAY=$dead" "$wl wayland-0"
expect "QT_QPA_PLATFORM=wayland-egl" "$wl wayland-0"
expect "QT_QPA_PLATFORM=wayland;xcb:nograb DISPLAY=$dead" "$wl wayland-0, and $x"
expect "QT_QPA_PLATFORM=nosuchplatform DISPLAY=$dead" "Qt has no platform plugin named nosuchplatform"
expect "QT_QPA_PLATFORM=; DISPLAY=$dead" "QT_QPA_PLATFORM names no platform"
