#!/usr/bin/env bash
# Runs a command on a private Xvfb display, with a real window manager when asked:
#   tests/with_xvfb.sh [--wm] [--size WxH] [--depth D] [--tcp] [--monitor NAME=WxH+X+Y]...
#                      -- COMMAND [ARGS...]
# Each --monitor splits the one X screen into another monitor (RandR 1.5), which Qt sees as a
# screen of its own; the first takes the place of the whole screen's monitor. --depth sets the
# screen's depth (24 unless told: 16 and 30 are the others people run). --tcp has the command
# reach the display over TCP on the loopback, as a client on another machine would: the server
# then shares no memory with it.
# Each run picks its own free display number, so tests may run side by side.
set -euo pipefail
wm=0
size=1280x1024
depth=24
tcp=0
monitors=()
while [ $# -gt 0 ]; do
    case $1 in
    --wm) wm=1 ;;
    --size) size=$2; shift ;;
    --depth) depth=$2; shift ;;
    --tcp) tcp=1 ;;
    --monitor)
        [[ ${2-} =~ ^[A-Za-z0-9_-]+=[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$ ]] || {
            echo "with_xvfb.sh: --monitor wants NAME=WxH+X+Y, not ${2-nothing}" >&2
            exit 2
        }
        monitors+=("$2")
        shift
        ;;
    --) shift; break ;;
    *) echo "with_xvfb.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -gt 0 ] || {
    echo "usage: with_xvfb.sh [--wm] [--size WxH] [--depth D] [--tcp] [--monitor NAME=WxH+X+Y]..." \
        "-- COMMAND..." >&2
    exit 2
}

# shellcheck source=support/shell_test.sh
. "$(dirname "$0")/support/shell_test.sh"
wait_for_jobs=1
# Run without a runtime folder, Qt makes /tmp/runtime-$USER and leaves it: where the caller names
# none, the run's own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$scratch/runtime"
    export XDG_RUNTIME_DIR=$scratch/runtime
fi

exec {fd}>"$scratch/display"
listen=(-nolisten tcp)
[ $tcp -eq 0 ] || listen=(-listen tcp)
Xvfb -displayfd "$fd" -screen 0 "${size}x${depth}" "${listen[@]}" -noreset >"$scratch/xvfb.log" 2>&1 &
# Each part gets up to 30 s to start (a loaded machine), in looks 50 ms apart.
for _ in $(seq 600); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# xrandr wants a physical size too: any will do, a quarter of a millimetre a pixel.
output=screen
for monitor in "${monitors[@]}"; do
    name=${monitor%%=*}
    geometry=${monitor#*=}
    width=${geometry%%x*}
    rest=${geometry#*x}
    height=${rest%%+*}
    place=${rest#"$height"}
    xrandr --setmonitor "$name" "$width/$((width / 4))x$height/$((height / 4))$place" "$output" \
        >"$scratch/xrandr.log" 2>&1 || {
        cat "$scratch/xrandr.log" >&2
        echo "with_xvfb.sh: cannot make monitor $monitor" >&2
        exit 1
    }
    output=none
done

if [ $wm -eq 1 ]; then
    HOME="$scratch" openbox --sm-disable >"$scratch/wm.log" 2>&1 &
    # The window manager is up once it has set its supporting-window property on the root.
    wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    for _ in $(seq 600); do
        wm_up && break
        sleep 0.05
    done
    wm_up || { cat "$scratch/wm.log" >&2; echo "with_xvfb.sh: openbox did not start" >&2; exit 1; }
fi

# Only the command goes over TCP: the tools above and the window manager are local as on a desktop.
[ $tcp -eq 0 ] || export DISPLAY="127.0.0.1$DISPLAY"
"$@"
