#!/usr/bin/env bash
# The window program's resident memory at start, with the capture window open, and after each of
# several "Grab Screen"s, on X displays of 3840 x 2160 and 7680 x 4320 with a window manager
# (each an Xvfb of the script's own, through tests/with_xvfb.sh). The program is driven from
# outside as a user would: a click on "Grab...", then on "Grab Screen" over a backdrop of another
# color each time, each grab waited for until the picture shows that color.
#   bench/capture/capture_memory.sh BUILD_DIR [GRABS [SIZE...]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: capture_memory.sh BUILD_DIR [GRABS [SIZE...]]}" && pwd)
grabs=${2:-5}

sizes=("${@:3}")
[ ${#sizes[@]} -gt 0 ] || sizes=(3840x2160 7680x4320)

# Each size on a display of its own, where the script runs itself again.
if [ "${CAPTURE_MEMORY_INSIDE:-}" != 1 ]; then
    for size in "${sizes[@]}"; do
        CAPTURE_MEMORY_INSIDE=1 "$here/../../tests/with_xvfb.sh" --wm --size "$size" -- \
            "$0" "$build" "$grabs"
    done
    exit 0
fi

settle=0.5  # seconds for the program to go quiet before its memory is read
# The controls' places, as the build wrote them.
export TINTWRIGHT_PLACES=${TINTWRIGHT_PLACES:-$build/tests/support/places.sh}
# shellcheck source=../../tests/e2e/common.sh
. "$here/../../tests/e2e/common.sh"  # $scratch, fail, poll, client_origin, viewable, click_on
end_jobs_with=KILL
mkdir -m 700 "$scratch/home" "$scratch/runtime"

# The middle of the picture.
known at capture.Grab
picture_is() {
    local ox oy cx cy
    read -r ox oy < <(client_origin "$capture")
    read -r cx cy <<<"${at[capture.Grab]}"
    [ "$(import -window root -crop "1x1+$((ox + cx))+$((oy + cy))" -depth 8 -format '%[hex:p{0,0}]' \
        info:)" = "${1^^}" ]
}
memory() {  # LABEL: the program's resident set, its peak, and the shared memory in it, in MiB
    sleep "$settle"
    awk -v label="$1" '/^(VmRSS|VmHWM|RssShmem):/ {kib[$1] = $2}
        END {printf "  %-26s VmRSS %6.1f MiB, VmHWM %6.1f MiB (shared memory %5.1f MiB)\n",
             label, kib["VmRSS:"] / 1024, kib["VmHWM:"] / 1024, kib["RssShmem:"] / 1024}' \
        "/proc/$pid/status"
}

echo "$(xdpyinfo | awk '/dimensions:/ {print $2}') desktop, $grabs grabs"
env -u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$build/app/tintwright" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tintwright v1\.02$' | head -n1)
[ -n "$window" ] || fail "no main window"
memory "at start"
click_on "$window" main.CapButton
capture=$(timeout 20 xdotool search --sync --onlyvisible --name '^Screen Capture$' | head -n1)
[ -n "$capture" ] || fail "Grab... showed no capture window"
poll 10 viewable "$capture" || fail "the capture window is not on the screen"
memory "capture window open"
colors=(336699 993366 669933 123456 654321 abcdef fedcba 13579b)
for ((grab = 1; grab <= grabs; grab++)); do
    color=${colors[$(((grab - 1) % ${#colors[@]}))]}
    xsetroot -solid "#$color"
    click_on "$capture" capture.Command1
    poll 30 viewable "$capture" || fail "the capture window stayed hidden"
    poll 30 picture_is "$color" || fail "grab $grab: the picture is not the #$color backdrop"
    memory "after grab $grab"
done
