#!/usr/bin/env bash
# Drives the real program from outside, on an X display with a window manager (run it through
# tests/with_xvfb.sh --wm): types into fields, clicks Translate, reads fields back through the
# clipboard, checks Always on Top in the window manager's state, and answers the closing
# confirmation No, then Yes. Every wait is a bounded poll, never a bare sleep.
#   main_window_e2e.sh PATH/TO/tintwright BUS
# BUS is the session bus the program finds: "session" (a private bus named in
# DBUS_SESSION_BUS_ADDRESS, as a desktop session has), "user" (the same bus at
# $XDG_RUNTIME_DIR/bus only, as a per-user session manager leaves it) or "none". With a bus the
# program must be connected to it; in every case it must start no bus of its own, leave no
# process behind after Exit and nothing in its home.
set -euo pipefail
program=$1
bus=$2

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
mkdir -m 700 "$scratch/home" "$scratch/runtime"

type_into() {
    click_on "$window" "$1"
    xdotool type --delay 30 "$2"
}

window_state() { xprop -id "$window" _NET_WM_STATE; }
above() { window_state | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }
no_box() { [ -z "$(exit_box)" ]; }

# A bus of the test's own: a minimal configuration that loads no service files of the system's.

on_bus() {  # METHOD ARGS...: a call to the bus itself
    local method=$1
    shift
    dbus-send --bus="$bus_address" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus "org.freedesktop.DBus.$method" "$@"
}

connected_to_bus() {  # whether one of the bus's connections is the program's
    local name
    for name in $(on_bus ListNames | grep -o ':[0-9.]*'); do
        [ "$(on_bus GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{print $2}')" = \
            "$pid" ] && return 0
    done
    return 1
}

# Every process the program starts inherits this variable, so whatever is left of it afterwards,
# an autostarted bus included, can be told from the processes of parallel runs.
mark=TINTWRIGHT_E2E_RUN=$scratch
left_processes() {
    local file
    for file in $(grep -lzx -- "$mark" /proc/[0-9]*/environ 2>/dev/null); do
        file=${file%/environ}
        echo "${file#/proc/} $(cat "$file/comm" 2>/dev/null)"
    done
}

unset DBUS_SESSION_BUS_ADDRESS
case $bus in
session)
    start_bus "$scratch/session-bus"
    export DBUS_SESSION_BUS_ADDRESS=$bus_address
    ;;
user) start_bus "$scratch/runtime/bus" ;;
none) ;;
*) fail "unknown bus '$bus'" ;;
esac

env "$mark" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" "$program" &
pid=$!

window=$(main_window_of "$pid")
[ -n "$window" ] || fail "no window"
poll 10 is_active "$window" || fail "the window never became active"
echo "window $window is up"
if [ "$bus" != none ]; then
    poll 10 connected_to_bus || fail "the program is not connected to the session bus"
    echo "the program uses the session's bus"
fi

# Centred, frame and title bar included, and not maximizable.
poll 10 frame_centred "$window" || fail "the frame is not centred: $(xwininfo -id "$window" -frame |
    grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
! xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "the window can be maximized"
# The icon comes just after the first frame.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; }
poll 10 has_icon || fail "the window has no icon"
client_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# The client area is the layout's whole, at a scale of 1 here.
known rect main
read -r _ _ width height <<<"${rect[main]}"
design=${width}x$height
[ "$(client_size)" = "$design" ] || fail "the client area is $(client_size), not $design"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximized() { window_state | grep -q MAXIMIZED; }
! poll 1 maximized || fail "a maximize request was granted"
[ "$(client_size)" = "$design" ] || fail "a maximize request resized the window to $(client_size)"

expect_field "$window" main.TRGB0 "0.0"
expect_field "$window" main.THTML0 "#000000"

type_into main.TRGB0 "0.2"
type_into main.TRGB1 "0.4"
type_into main.TRGB2 "0.6"
click_on "$window" main.ComputeRGB
expect_field "$window" main.THSV0 "210.0"
expect_field "$window" main.THTML0 "#336699"
expect_field "$window" main.TRGB1 "0.4"

type_into main.THTML0 "#FF8000"
click_on "$window" main.ComputeHTML
expect_field "$window" main.TRGB0 "1.0"
expect_field "$window" main.TRGB1 "0.502"
echo "translates work"

before=$(client_origin "$window")
click_on "$window" main.OnTop
poll 10 above || fail "Always on Top is not in _NET_WM_STATE"
[ "$(client_origin "$window")" = "$before" ] || fail "Always on Top moved the window"
click_on "$window" main.OnTop
poll 10 not_above || fail "clearing Always on Top left _NET_WM_STATE_ABOVE"
echo "always on top works"

xdotool key --clearmodifiers alt+F4
poll 10 box_shown || fail "Alt+F4 showed no confirmation"
box=$(exit_box)
poll 10 is_active "$box" || fail "the confirmation is not active"
xdotool key Escape  # No
poll 10 no_box || fail "the confirmation stayed open after No"
running || fail "the program ended after No"
viewable "$window" || fail "the window went away after No"
echo "No keeps the window"

poll 10 is_active "$window" || fail "the window is not active again"
xdotool key --clearmodifiers alt+F4
poll 10 box_shown || fail "the second Alt+F4 showed no confirmation"
box=$(exit_box)
poll 10 is_active "$box" || fail "the second confirmation is not active"
xdotool key Return  # Yes, the default
poll 20 stopped || fail "the program is still running after Yes"
wait "$pid" || fail "the program exited with $?"
echo "Yes ends the program"

left=$(find "$scratch/home" -mindepth 1 | head)
[ -z "$left" ] || fail "the run left files in its home: $left"
left=$(left_processes)
[ -z "$left" ] || fail "the run left processes behind: $left"
echo "PASS"
