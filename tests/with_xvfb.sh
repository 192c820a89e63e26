#!/usr/bin/env bash
# Runs a command on a private Xvfb display, with a real window manager when asked:
#   tests/with_xvfb.sh [--wm] [--size WxH] -- COMMAND [ARGS...]
# Each run picks its own free display number, so tests may run side by side.
set -euo pipefail
wm=0
size=1280x1024
while [ $# -gt 0 ]; do
    case $1 in
    --wm) wm=1 ;;
    --size) size=$2; shift ;;
    --) shift; break ;;
    *) echo "with_xvfb.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh [--wm] [--size WxH] -- COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

if [ $wm -eq 1 ]; then
    HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 &
    pids+=($!)
    # The window manager is up once it has set its supporting-window property on the root.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi

"$@"
