#!/usr/bin/env bash
# Runs a command under a private headless weston, with WAYLAND_DISPLAY set:
#   tests/with_weston.sh [--size WxH] -- COMMAND [ARGS...]
# The compositor draws with pixman and runs with --debug, so that weston-screenshooter may copy
# its screen; its desktop is one solid color (WESTON_BACKGROUND, 0xAARRGGBB) with no panel, so a
# copy of it is known; the command finds that color and the screen's size in WESTON_BACKGROUND
# and WESTON_SIZE. Windows come and go without animations: weston fades a window out after it is
# hidden, longer than a client can know of (see "Grabbing on Wayland" in docs/manual.md), which a
# copy taken then would show. Its runtime folder is the run's own, so runs may go side by side.
set -euo pipefail
size=1024x640
while [ $# -gt 0 ]; do
    case $1 in
    --size) size=$2; shift ;;
    --) shift; break ;;
    *) echo "with_weston.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "usage: with_weston.sh [--size WxH] -- COMMAND..." >&2; exit 2; }
: "${WESTON_BACKGROUND:=0xff2050a0}"
export WESTON_BACKGROUND WESTON_SIZE=$size

work=$(mktemp -d)
# Only the jobs still running are signalled: the number of a process already waited for is soon
# another process's on a busy machine, maybe another test's.
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# weston wants its runtime folder private to its user.
mkdir -m 0700 "$work/runtime"
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=$WESTON_BACKGROUND
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --use-pixman --debug \
    --socket=wayland-test --width="${size%x*}" --height="${size#*x}" --config="$work/weston.ini" \
    >"$work/weston.log" 2>&1 &
pid=$!
# Up to 30 s to start (a loaded machine), in looks 50 ms apart.
for _ in $(seq 600); do
    [ -S "$work/runtime/wayland-test" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
[ -S "$work/runtime/wayland-test" ] ||
    { cat "$work/weston.log" >&2; echo "with_weston.sh: weston did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-test
unset DISPLAY QT_QPA_PLATFORM

"$@"
