#!/usr/bin/env bash
# `tintwright --pick` against its floor (bare_pick), by turns, on an Xvfb with a window manager
# of each size measured: the milliseconds from the command to the frozen desktop shown (its
# windows titled, once painted), told by map_watch from the server's events; and from the click
# to the line printed (click_watch), beside the length of a frame at 60 Hz.
#   bench/pick/pick_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: pick_bench.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-9}
if [ -z "${PICK_BENCH_DISPLAY:-}" ]; then
    for display in "--size 1920x1080" "--size 3840x2160" \
        "--size 7680x2160 --monitor A=3840x2160+0+0 --monitor B=3840x2160+3840+0"; do
        echo "== $display"
        # shellcheck disable=SC2086 # the options are words
        PICK_BENCH_DISPLAY=1 "$here/../../tests/with_xvfb.sh" --wm $display -- "$0" "$build" "$runs"
    done
    exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home"
export HOME=$scratch/home DBUS_SESSION_BUS_ADDRESS=disabled:
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# The program is the stopwatch's child: it is waited for until it is gone.
launch() {  # TITLE PROGRAM [ARGS...]: prints the milliseconds
    local ms pid
    read -r ms pid < <("$build/bench/startup/map_watch" "$@")
    [ -n "${pid:-}" ] || exit 1
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
    echo "$ms"
}
pick() { launch 'Tintwright: pick a color' "$build/app/tintwright" --pick; }
floor() { launch 'Bare pick' "$build/bench/pick/bare_pick"; }

clicked() { "$build/bench/pick/click_watch" 'Tintwright: pick a color' "$build/app/tintwright" --pick; }

pick >/dev/null
floor >/dev/null
: >"$scratch/pick"
: >"$scratch/floor"
: >"$scratch/click"
for ((run = 1; run <= runs; run++)); do
    pick >>"$scratch/pick"
    floor >>"$scratch/floor"
    clicked >>"$scratch/click"
done
p=$(median <"$scratch/pick")
f=$(median <"$scratch/floor")
printf '%-12s %9s\n' "" "ms (med)"
printf '%-12s %9s\n' "--pick" "$p" "bare floor" "$f"
awk -v p="$p" -v f="$f" 'BEGIN {printf "x floor      %9.2f  (aim: 1.2 at most)\n", p / f}'
printf '%-12s %9s  (a frame at 60 Hz: 16.7)\n' "click->line" "$(median <"$scratch/click")"
echo "($runs runs each after one warm-up, by turns; load average $(cut -d' ' -f1-3 /proc/loadavg))"
