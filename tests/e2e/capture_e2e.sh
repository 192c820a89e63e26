#!/usr/bin/env bash
# The capture window of the real program, driven from outside on an X display with a window
# manager (run it through tests/with_xvfb.sh --wm): it opens centred, frame included; "Grab
# Screen" clicked twice in a row copies a screen without either window, round after round; and
# "Grab..." brings back a capture window the user has minimized, raised and with the focus.
#   capture_e2e.sh PATH/TO/tintwright
set -euo pipefail
program=$1

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
end_jobs_with=KILL
mkdir -m 700 "$scratch/home" "$scratch/runtime"

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
on_top() {  # the window manager's stacking order names WINDOW last, that is on top
    [ "$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}')" = "$(printf '0x%x' "$1")" ]
}

# The capture window's client area, and the picture shown in it: the picture box's inside, within
# the box's border 2 pixels wide.
known rect capture
known rect capture.Grab
read -r _ _ w h <<<"${rect[capture]}"
client_area=${w}x$h
read -r x y w h <<<"${rect[capture.Grab]}"
picture=$((w - 4))x$((h - 4))+$((x + 2))+$((y + 2))

# The capture window's client area as the screen shows it, into window.png; fails while the
# window moves (a window manager settles a window it maps again) or is not painted yet.
snapshot() {
    local before after
    before=$(client_origin "$capture")
    read -r ox oy <<<"$before"
    import -window root -crop "$client_area+$ox+$oy" +repage "$scratch/window.png"
    after=$(client_origin "$capture")
    [ "$before" = "$after" ] && [ "$(identify -format '%[hex:p{2,2}]' "$scratch/window.png")" != "$1" ]
}
# The shown picture is the backdrop everywhere: one color, and that one.
picture_is() {
    local color=${1^^}
    snapshot "$color" &&
        [ "$(identify -format '%k %[hex:p{0,0}]' "$scratch/window.png[$picture]")" = "1 $color" ]
}
picture_colors() {
    identify -format '%k colors, %[hex:p{0,0}] at the corner' "$scratch/window.png[$picture]"
}

env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" &
pid=$!
window=$(main_window_of "$pid")
[ -n "$window" ] || fail "no main window"

click_on "$window" main.CapButton
capture=$(capture_window_of "$pid")
[ -n "$capture" ] || fail "Grab... showed no capture window"
poll 10 viewable "$capture" || fail "the capture window is not on the screen"
poll 10 frame_centred "$capture" || fail "the capture window's frame is not centred"

# "Grab Screen" twice within a millisecond, on a backdrop of another color each round: a capture
# run inside the other would leave the outer copy with both windows back on the screen.
for color in 336699 993366 669933 123456 654321; do
    xsetroot -solid "#$color"
    click_on "$capture" capture.Command1 2
    poll 10 viewable "$window" || fail "the main window stayed hidden"
    poll 10 viewable "$capture" || fail "the capture window stayed hidden"
    # On a slow machine the second click may come only once the main window is back, and land on
    # it and raise it: the picture is read with the capture window in front.
    focus "$capture"
    poll 10 picture_is "$color" || fail "the picture is not the bare #$color screen: $(picture_colors)"
done
echo "Grab Screen clicked twice copies the screen once, without either window"

xdotool windowminimize "$capture"
poll 10 iconic "$capture" || fail "the capture window could not be minimized"
click_on "$window" main.CapButton
poll 10 viewable "$capture" || fail "Grab... left the capture window minimized"
! iconic "$capture" || fail "Grab... left the capture window iconic"
poll 10 on_top "$capture" || fail "Grab... did not raise the capture window"
poll 10 is_active "$capture" || fail "Grab... did not give the capture window the focus"
echo "Grab... restores a minimized capture window"

click_on "$window" main.Command1
# A search fails outright when a window goes while it runs, as the capture window does now.
poll 10 box_shown || fail "Exit showed no confirmation"
exit_box=$(exit_box)
poll 10 is_active "$exit_box" || fail "the confirmation is not active"
xdotool key Return  # Yes
poll 20 stopped || fail "the program is still running after Yes"
wait "$pid" || fail "the program exited with $?"
left=$(find "$scratch/home" -mindepth 1 | head)
[ -z "$left" ] || fail "the run left files in its home: $left"
echo "PASS"
