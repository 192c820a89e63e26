#!/usr/bin/env bash
# Ctrl+V on the real program's preview while the clipboard's owner ignores every request (the
# test's clipboard_owner), on an X display with a window manager (run it through
# tests/with_xvfb.sh --wm): the paste holds nothing up, so SIGTERM still ends the program at
# once, with status 128 + 15. Every wait is a bounded look, never a bare sleep.
#   stalled_paste_test.sh PATH/TO/tintwright PATH/TO/clipboard_owner
set -euo pipefail
program=$1
owner=$2

scratch=$(mktemp -d)
# Only the jobs still running are signalled: the number of a process already waited for is soon
# another process's on a busy machine, maybe another test's.
cleanup() {
    kill -KILL $(jobs -p) 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
within() {  # SECONDS COMMAND...: runs COMMAND every 0.05 s until it succeeds or the time is up
    local tries=$(($1 * 20))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
said() { grep -qx "$1" "$scratch/owner.log"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
# Ended, and waiting to be waited for (a zombie) or gone.
ended() { [ ! -e "/proc/$pid" ] || [ "$(awk '{print $3}' "/proc/$pid/stat")" = Z ]; }

"$owner" silent >"$scratch/owner.log" &
within 10 said owner || fail "the clipboard's owner did not take the clipboard"

mkdir -m 700 "$scratch/home" "$scratch/runtime"
DBUS_SESSION_BUS_ADDRESS=disabled: HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" &
pid=$!
window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$pid" \
    --name '^Tintwright v1\.02$' | head -n1) || true
[ -n "$window" ] || fail "the program showed no window"
xdotool windowactivate "$window" 2>/dev/null || true
within 10 is_active || fail "the window never got the focus"

# A click in the preview's middle (its place in the window's client area) gives it the focus.
read -r x y < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
xdotool mousemove $((x + 393 + 60)) $((y + 186 + 48)) click 1
xdotool key --clearmodifiers ctrl+v
within 10 said "asked TARGETS" || fail "the paste never asked the clipboard's owner"

kill -TERM "$pid"
within 5 ended || fail "SIGTERM during the paste did not end the program within 5 s"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "the program ended with status $status, not 143"
echo "PASS"
