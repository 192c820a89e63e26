#!/bin/bash
# Qt's options reach Qt: with DISPLAY unset, "-platform xcb -display" names the private X server
# that with_xvfb.sh started, and the window appears there. Argument: the program.
set -u
program=$1
# shellcheck source=../e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
display=$DISPLAY
mkdir -m 700 "$scratch/runtime"

# No session bus: the window needs none to open.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u DBUS_SESSION_BUS_ADDRESS \
    XDG_RUNTIME_DIR="$scratch/runtime" "$program" -platform xcb -display "$display" 2>"$scratch/err" &
pid=$!
shown() { DISPLAY=$display xdotool search --onlyvisible --name '^Tintwright' >/dev/null 2>&1; }
poll 30 shown || fail "no window on $display: $(cat "$scratch/err")"
kill -TERM "$pid"
wait "$pid"
echo "PASS: the window opened on the display named by -display"
