#!/usr/bin/env bash
# Time from launch to the first mapped window, and resident memory once it is up, for the
# window program and for a bare Qt window with the same controls, run by turns. Needs an X
# display with a window manager:
#   tests/with_xvfb.sh --wm -- bench/startup/startup_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: startup_bench.sh BUILD_DIR [RUNS]}
runs=${2:-7}
settle=0.5  # seconds between the window showing and reading the resident set

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/runtime"

# launch PROGRAM TITLE: prints milliseconds to the mapped window and the VmRSS in KiB.
launch() {
    local program=$1 title=$2 start now pid rss
    start=$(date +%s%N)
    HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime "$program" >/dev/null 2>&1 &
    pid=$!
    # A tight poll: xdotool's own --sync waits in steps too coarse for a start-up time.
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$program died" >&2; exit 1; }
        [ $(($(date +%s%N) - start)) -lt 20000000000 ] || { echo "$program: no window" >&2; exit 1; }
    done
    now=$(date +%s%N)
    sleep "$settle"
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((now - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One launch of each first, unmeasured, so both find the libraries and fonts in the page cache.
launch "$build/app/tintwright" '^Tintwright v1\.02$' >/dev/null
launch "$build/bench/startup/bare_window" '^Bare window$' >/dev/null

: >"$scratch/app" && : >"$scratch/bare"
for ((i = 1; i <= runs; i++)); do
    launch "$build/app/tintwright" '^Tintwright v1\.02$' >>"$scratch/app"
    launch "$build/bench/startup/bare_window" '^Bare window$' >>"$scratch/bare"
done

printf '%-12s %10s %10s %12s\n' "" "ms (med)" "ms (min)" "VmRSS MiB"
for name in app bare; do
    ms=$(cut -d' ' -f1 "$scratch/$name" | median)
    least=$(cut -d' ' -f1 "$scratch/$name" | sort -n | head -n1)
    kib=$(cut -d' ' -f2 "$scratch/$name" | median)
    label=$([ "$name" = app ] && echo tintwright || echo "bare window")
    printf '%-12s %10s %10s %12.1f\n' "$label" "$ms" "$least" "$(awk -v k="$kib" 'BEGIN {print k / 1024}')"
done
echo "($runs runs each, by turns; times from launch to the first mapped window)"
echo "all runs (ms KiB): tintwright: $(tr '\n' ' ' <"$scratch/app")"
echo "                   bare:       $(tr '\n' ' ' <"$scratch/bare")"
