#!/bin/bash
# What Qt cannot use on a display that answers is told in one line before Qt starts, never an
# abort or a crash: a screen the X server does not have (status 1, as for a display that does not
# answer), a visual it does not have, and a style sheet that is not a regular file (status 2; on
# a FIFO Qt would wait for a writer for good). A visual it has is taken in each notation Qt reads
# (hexadecimal, decimal, octal), and the window draws with it. Run it on an X display
# (tests/with_xvfb.sh). Argument: the program.
set -u
program=$1
source "$(dirname "$0")/../e2e/common.sh"
display=$DISPLAY
mkdir -m 700 "$scratch/runtime"
mkfifo "$scratch/fifo"

# Runs the program with these settings and arguments, bounded: a start that hangs or opens its
# window is ended, and shows as status 124.
run() {
    local settings=$1
    shift
    # shellcheck disable=SC2086  # the settings are words on purpose
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS=disabled: \
        XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY="$display" $settings \
        timeout 30 "$program" "$@" >/dev/null 2>"$scratch/err"
    status=$?
}

# expect STATUS LINE SETTINGS ARGUMENT...
expect() {
    local want=$1 line=$2
    shift 2
    run "$@"
    [ "$status" -eq "$want" ] && [ "$(cat "$scratch/err")" = "$line" ] ||
        fail "'$*': status $status, standard error: $(cat "$scratch/err")"
    echo "PASS ($*): $line"
}

expect 1 "tintwright: no display: the X display $display.5 has no screen 5" "DISPLAY=$display.5"
expect 1 "tintwright: no display: the X display $display.5 has no screen 5" "DISPLAY=" -display "$display.5"
expect 2 "tintwright: the X display $display has no visual 0x0" "" -visual 0
expect 2 "tintwright: the X display $display has no visual 0xdeadbeef" "" --visual 0xdeadbeef
expect 2 "tintwright: the style sheet \"$scratch/fifo\" is not a regular file" "" -stylesheet "$scratch/fifo"
expect 2 "tintwright: the style sheet \"$scratch\" is not a regular file" "" "-stylesheet=$scratch"

# A visual the screen has, other than its default, in each notation: the window draws with it.
read -r default other < <(xdpyinfo | awk '/default visual id:/ {d = $4}
    /^ +visual id:/ && $3 != d {print d, $3; exit}')
[ -n "$other" ] || fail "the screen has no visual but its default ($default)"
for id in "$other" "$((other))" "0$(printf %o "$other")"; do
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS=disabled: \
        XDG_RUNTIME_DIR="$scratch/runtime" "$program" -visual "$id" 2>"$scratch/err" &
    pid=$!
    window=$(main_window_of "$pid")
    [ -n "$window" ] || fail "-visual $id: no window: $(cat "$scratch/err")"
    drawn=$(xwininfo -id "$window" | awk '/Visual:/ {print $2}')
    [ "$((drawn))" -eq "$((other))" ] || fail "-visual $id: the window draws with visual $drawn"
    kill -TERM "$pid"
    wait "$pid"
    echo "PASS: -visual $id draws with visual $other"
done
