#!/usr/bin/env bash
# Ctrl+V on the real program's preview while the clipboard's owner ignores every request (the
# test's clipboard_owner), on an X display with a window manager (run it through
# tests/with_xvfb.sh --wm): the paste holds nothing up, so SIGTERM still ends the program at
# once, with status 128 + 15. Every wait is a bounded look, never a bare sleep.
#   stalled_paste_test.sh PATH/TO/tintwright PATH/TO/clipboard_owner
set -euo pipefail
program=$1
owner=$2

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
end_jobs_with=KILL

said() { grep -qx "$1" "$scratch/owner.log"; }
# Ended, and waiting to be waited for (a zombie) or gone.
ended() { [ ! -e "/proc/$pid" ] || [ "$(awk '{print $3}' "/proc/$pid/stat")" = Z ]; }

"$owner" silent >"$scratch/owner.log" &
poll 10 said owner || fail "the clipboard's owner did not take the clipboard"

mkdir -m 700 "$scratch/home" "$scratch/runtime"
DBUS_SESSION_BUS_ADDRESS=disabled: HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" &
pid=$!
window=$(main_window_of "$pid")
[ -n "$window" ] || fail "the program showed no window"
# A click on the preview gives it the focus.
click_on "$window" main.Picture1
xdotool key --clearmodifiers ctrl+v
poll 10 said "asked TARGETS" || fail "the paste never asked the clipboard's owner"

kill -TERM "$pid"
poll 5 ended || fail "SIGTERM during the paste did not end the program within 5 s"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "the program ended with status $status, not 143"
echo "PASS"
