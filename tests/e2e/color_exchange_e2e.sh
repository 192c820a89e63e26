#!/usr/bin/env bash
# A color passed between running copies of the real program and to and from other programs, on
# an X display with a window manager (run it through tests/with_xvfb.sh --wm): dragged with the
# mouse, driven by xdotool, from one copy's preview onto another's, and from the capture window's
# picked swatch onto the preview; copied from the preview with Ctrl+C and read back with xclip
# while the program runs; a color text pasted with Ctrl+V, and a text that is no color pasted to
# no effect. Every wait is a bounded poll, never a bare sleep.
#   color_exchange_e2e.sh PATH/TO/tintwright
set -euo pipefail
program=$1

scratch=$(mktemp -d)
pids=()
# Only the jobs still running are signalled: the number of a process already waited for is soon
# another process's on a busy machine, maybe another test's.
cleanup() {
    kill -KILL $(jobs -p) 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

point() {  # WINDOW CONTROL: the control's middle on the screen
    local ox oy cx cy
    read -r ox oy < <(client_origin "$1")
    read -r cx cy <<<"${at[$2]}"
    echo $((ox + cx)) $((oy + cy))
}

# The screen's pixel at a point of a window's client area, as RRGGBB.
pixel() {  # WINDOW X Y
    local ox oy
    read -r ox oy < <(client_origin "$1")
    import -window root -crop "1x1+$((ox + $2))+$((oy + $3))" +repage -depth 8 txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}
# The middle of the preview's top border, which turns to the highlight color while a drag that
# it would take is over it.
preview_border() { pixel "$1" $((393 + 60)) 186; }
border_changed() { [ "$(preview_border "$1")" != "$2" ]; }
# The dragging window sends the target one position at a time and may pass over the last move
# while it waits for the answer to the one before: each try moves the pointer within the target
# once more, then looks.
nudged_until_taken() {  # X Y TO_WINDOW BORDER_BEFORE
    nudge=$((1 - ${nudge:-0}))
    xdotool mousemove $(($1 + nudge)) "$2"
    border_changed "$3" "$4"
}

# The left button pressed on a control, the pointer taken past Qt's drag distance and across the
# screen in steps onto the other window's preview, and released there once the preview shows that
# it takes the drop: by then it has told the dragging window so, and the release drops.
drag_to_preview() {  # FROM_WINDOW FROM_CONTROL TO_WINDOW
    local x y tx ty i before
    focus "$1"
    before=$(preview_border "$3")
    read -r x y < <(point "$1" "$2")
    read -r tx ty < <(point "$3" Picture1)
    xdotool mousemove "$x" "$y" mousedown 1
    for i in 4 8 16 32; do xdotool mousemove $((x + i)) $((y + i)); done
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x + (tx - x) * i / 8)) $((y + (ty - y) * i / 8))
    done
    xdotool mousemove "$tx" "$ty"
    poll 10 nudged_until_taken "$tx" "$ty" "$3" "$before" ||
        { xdotool mouseup 1; fail "the preview never showed that it takes the drag"; }
    xdotool mouseup 1
}

clipboard_is() { [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ]; }
clipboard_offers() {
    timeout 2 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$1"
}
paste_into() {  # WINDOW TEXT: TEXT on the clipboard, then Ctrl+V on the window's preview
    printf '%s' "$2" | xclip -selection clipboard -i
    poll 5 clipboard_is "$2" || fail "xclip did not take the clipboard"
    click_on "$1" Picture1
    xdotool key --clearmodifiers ctrl+v
}
shows() {  # WINDOW CONTROL RRGGBB: the screen's pixel at the control's middle is that color
    local cx cy
    read -r cx cy <<<"${at[$2]}"
    [ "$(pixel "$1" "$cx" "$cy")" = "#$3" ]
}
# A click on the picture picks its color; one that lands while the copy is still being made
# picks nothing, so the click is repeated until the swatch shows the color.
picked() { click_on "$capture" Picture && shows "$capture" ColorLabel1 "$1"; }
at_place() { [ "$(client_origin "$1" | cut -d' ' -f1)" -ge "$2" ]; }

# A copy of the program with its own home; its process goes to pids, its main window to window.
launch() {  # NAME
    mkdir -m 700 "$scratch/$1" "$scratch/$1/home" "$scratch/$1/runtime"
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/$1/home" XDG_RUNTIME_DIR="$scratch/$1/runtime" \
        "$program" &
    pids+=($!)
    window=$(main_window_of $!)
    [ -n "$window" ] || fail "copy $1 showed no window"
}

launch one
one=$window
launch two
two=$window
[ "$one" != "$two" ] || fail "the two copies' windows are one"
# Side by side, both wholly on the screen: the second one's left edge right of the first one.
xdotool windowmove "$one" 20 40 windowmove "$two" 650 40
poll 10 at_place "$two" 600 || fail "the second window did not move aside"
poll 10 viewable "$one" || fail "the first window is not on the screen"

click_on "$one" THTML0
xdotool type --delay 30 '#FF8000'
click_on "$one" ComputeHTML
expect_field "$one" THTML0 "#FF8000"
drag_to_preview "$one" Picture1 "$two"
expect_field "$two" THTML0 "#FF8000"
expect_field "$two" TRGB1 "0.502"
echo "a drag from one copy's preview sets the other's active slot"

xclip -selection clipboard -i /dev/null
click_on "$one" Picture1
xdotool key --clearmodifiers ctrl+c
poll 10 clipboard_is "#FF8000" || fail "Ctrl+C on the preview did not copy #FF8000"
# The text alone: a program that reads the clipboard's application/x-color as bytes would paste
# another color.
! clipboard_offers application/x-color || fail "the copy offers application/x-color"
echo "Ctrl+C on the preview copies the text #FF8000 alone, read by xclip while the program runs"

paste_into "$two" "  336699 "
expect_field "$two" THTML0 "#336699"
# A text that is no color changes nothing. The field is read after the paste's keys, which the
# window handles in their order, so it reads what the paste left.
paste_into "$two" "orange"
expect_field "$two" THTML0 "#336699"
echo "Ctrl+V on the preview takes a color text, and nothing else"

xsetroot -solid "#123456"
click_on "$one" CapButton
capture=$(capture_window_of "${pids[0]}")
[ -n "$capture" ] || fail "Grab... showed no capture window"
# Below both main windows, so that neither preview is covered.
xdotool windowmove "$capture" 600 600
poll 10 at_place "$capture" 550 || fail "the capture window did not move"
click_on "$capture" GrabScreen
poll 10 picked 123456 || fail "the picked swatch does not show the backdrop's #123456"
drag_to_preview "$capture" ColorLabel1 "$one"
expect_field "$one" THTML0 "#123456"
echo "a drag from the capture window's picked swatch sets the preview's slot"

# SIGTERM ends each copy at once, without the closing question: status 128 + 15.
for p in "${pids[@]}"; do
    kill -TERM "$p"
    status=0
    wait "$p" || status=$?
    [ "$status" -eq 143 ] || fail "a copy of the program ended with status $status"
done
echo "PASS"
