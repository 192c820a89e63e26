# shellcheck shell=bash
# Helpers the end-to-end scripts share; sourced, not run, first thing after the script's options:
#     . "$(dirname "$0")/common.sh"
# It starts the test as every shell test does (tests/support/shell_test.sh: $scratch, removed at
# the end with the jobs still running, and fail), and reads where the windows' controls are from
# the file the build writes, which TINTWRIGHT_PLACES names (a test sets it with
# tintwright_places_for, tests/support/CMakeLists.txt):
#   at[WINDOW.NAME]="X Y"                      a control's centre: at[main.TRGB0],
#                                              at[main.Command1] (Exit), at[capture.Command1]
#                                              ("Grab Screen")
#   rect[WINDOW.NAME]="LEFT TOP WIDTH HEIGHT"  its place; rect[main], rect[capture] the windows'
#   at[capture.Grab.bottom]                    a point near the bottom of the capture picture
# in pixels of the window's client area at a scale of 1 (a script at another scale multiplies by
# it). An element of a control array is keyed without its parentheses: TRGB(0) is TRGB0.

# shellcheck source=../support/shell_test.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"
declare -A at=() rect=()
if [ -n "${TINTWRIGHT_PLACES:-}" ]; then
    # shellcheck source=/dev/null
    . "$TINTWRIGHT_PLACES" || fail "cannot read the controls' places from $TINTWRIGHT_PLACES"
fi
known() {  # ARRAY KEY: fails the test where the build wrote no such place
    local -n places=$1
    [ -n "${places[$2]:-}" ] ||
        fail "no place for $2 in $1 (TINTWRIGHT_PLACES names ${TINTWRIGHT_PLACES:-no file})"
}

poll() {  # SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or the time is up
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# focus WINDOW: gives the window the focus and waits until the window manager names it active.
# A click reaches a window through the window manager's grab, and one that comes while the
# manager is still moving the focus between windows is now and then lost (under load: the same
# click a moment later works); so a test clicks on a window only once the manager is done.
focus() {
    xdotool windowactivate "$1" 2>/dev/null || true
    poll 10 is_active "$1" || fail "window $1 never got the focus"
}

client_origin() {  # WINDOW: the client area's top-left corner on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             END {print x, y}'
}

viewable() { xwininfo -id "$1" | grep -q IsViewable; }

# click_at WINDOW X Y [REPEAT]: a left click at a point of the window's client area, once the
# window has the focus. (Not mousemove --sync: it waits for a move that never comes where the
# pointer already is.)
click_at() {
    local ox oy
    focus "$1"
    read -r ox oy < <(client_origin "$1")
    xdotool mousemove $((ox + $2)) $((oy + $3)) click --repeat "${4:-1}" --delay 1 1
}

click_on() {  # WINDOW KEY [REPEAT]: a click at a point of `at`, a control's centre
    local cx cy
    known at "$2"
    read -r cx cy <<<"${at[$2]}"
    click_at "$1" "$cx" "$cy" "${3:-1}"
}

# The program under test, its process in $pid.
running() { kill -0 "$pid" 2>/dev/null; }
stopped() { ! running; }

# window_of PID TITLE: the visible window of that process whose title matches, waited for at most
# 20 s; empty when none comes. By process, since a window of a copy before may still be on the
# server.
window_of() {
    timeout 20 xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" | head -n1
}
main_window_of() { window_of "$1" '^Tintwright v1\.02$'; }
capture_window_of() { window_of "$1" '^Screen Capture$'; }

# The closing question ("Are you sure?" under the title Exit), when it is shown.
exit_box() { xdotool search --onlyvisible --name '^Exit$' 2>/dev/null | head -n1; }
box_shown() { [ -n "$(exit_box)" ]; }

# field_is WINDOW FIELD EXPECTED: copies the field's text and reads the clipboard, emptied first
# so that a copy that has not landed yet reads as nothing rather than as the text before. Ctrl+A
# makes a retry on a field that already has the focus select its text as well.
field_is() {
    xclip -selection clipboard -i /dev/null
    click_on "$1" "$2"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = "$3" ]
}

expect_field() {  # WINDOW FIELD EXPECTED
    poll 10 field_is "$@" || fail "field $2 of window $1 does not read '$3'"
}

# frame_centred WINDOW succeeds when the window manager's
# frame around WINDOW (its _NET_FRAME_EXTENTS around the client area) is centred on the screen,
# to the pixel that halving an odd difference leaves open. With no frame it fails, so that a
# test under a window manager cannot pass by centring the client area alone.
frame_centred() {
    local left right top bottom x y w h sw sh
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        awk -F' = ' 'NF == 2 {gsub(/,/, "", $2); print $2}')
    [ -n "$top" ] && [ "$top" -gt 0 ] || return 1
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4}
        /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    local dx=$((x - left - (sw - w - left - right) / 2)) dy=$((y - top - (sh - h - top - bottom) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# start_bus SOCKET: a private session bus of the test's own listening at SOCKET (its address in
# bus_address), its log in $scratch/bus.log; fails the test when it does not start.
start_bus() {
    dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/../private_session_bus.conf" \
        --address="unix:path=$1" --nofork --nopidfile >"$scratch/bus.log" 2>&1 &
    bus_address=unix:path=$1
    poll 10 [ -S "$1" ] || { cat "$scratch/bus.log" >&2; fail "the private session bus did not start"; }
}
