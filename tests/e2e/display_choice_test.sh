#!/usr/bin/env bash
# The program starts on the platform Qt picks, and the display check lets it: Wayland when a
# compositor answers (preferred over X11, as Qt 6 prefers it), X11 when the Wayland display is
# stale, and what QT_QPA_PLATFORM names. Run it on an X display (tests/with_xvfb.sh); it starts
# a headless weston of its own.
#   display_choice_test.sh PATH/TO/tintwright
set -euo pipefail
program=$1

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
mkdir -m 700 "$scratch/runtime" "$scratch/home"

XDG_RUNTIME_DIR=$scratch/runtime weston --backend=headless-backend.so --use-pixman \
    --socket=compositor >"$scratch/weston.log" 2>&1 &
poll 10 [ -S "$scratch/runtime/compositor" ] || { cat "$scratch/weston.log" >&2; fail "weston did not start"; }

# The main window's title went to the compositor (the Wayland client library logs its requests),
# or the program's own window is on the X display (not one of a program before it, which the
# server may not have taken away yet).
on_wayland() { grep -q 'set_title("Tintwright v1\.02")' "$scratch/stderr"; }
on_x11() { xdotool search --onlyvisible --pid "$pid" --name '^Tintwright v1\.02$' >/dev/null 2>&1; }

# expect 'VARIABLE=VALUE ...' wayland|x11
expect() {
    local settings=$1 platform=$2 pid status=0
    # Emptied first: what the program before wrote there must not pass for this one's words.
    : >"$scratch/stderr"
    # shellcheck disable=SC2086  # the settings are words on purpose
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u DBUS_SESSION_BUS_ADDRESS \
        HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DEBUG=client $settings \
        "$program" 2>"$scratch/stderr" &
    pid=$!
    poll 20 "on_$platform" || { head -5 "$scratch/stderr" >&2; fail "no window on $platform with '$settings'"; }
    [ "$platform" = wayland ] || ! on_wayland || fail "a Wayland window too with '$settings'"
    kill -TERM "$pid"
    wait "$pid" || status=$?
    [ "$status" -eq 143 ] || fail "exit status $status with '$settings'"
    echo "PASS ($settings): $platform"
}

expect "WAYLAND_DISPLAY=compositor DISPLAY=" wayland
expect "WAYLAND_DISPLAY=compositor" wayland
expect "WAYLAND_DISPLAY=$scratch/runtime/compositor DISPLAY=" wayland
expect "WAYLAND_DISPLAY=stale" x11
expect "WAYLAND_DISPLAY=compositor QT_QPA_PLATFORM=xcb" x11
