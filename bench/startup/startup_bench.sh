#!/usr/bin/env bash
# Time from launch to the first mapped window, and resident memory once it is up, for the window
# program, for a bare Qt window with the same controls and for a plain Qt window holding a group
# box for each panel, run by turns on a session bus of the script's own, as on a desktop. Needs
# an X display with a window manager:
#   tests/with_xvfb.sh --wm -- bench/startup/startup_bench.sh [--instructions] BUILD_DIR [RUNS [OTHER]]
# OTHER is another build of the window program (one from before a change, say), run by turns too.
# --instructions counts, under callgrind, the instructions each program runs up to its first
# mapped window instead: one run each, repeatable on a machine busy with other work.
set -euo pipefail
instructions=0
if [ "${1:-}" = --instructions ]; then
    instructions=1
    shift
fi
build=${1:?usage: startup_bench.sh [--instructions] BUILD_DIR [RUNS [OTHER]]}
runs=${2:-5}
other=${3:-}
settle=0.5  # seconds between the window showing and reading the resident set

scratch=$(mktemp -d)
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/home" "$scratch/runtime"

# A session bus of the script's own: a minimal configuration that loads none of the system's
# service files, so nothing is started on it.
dbus-daemon --config-file="$(dirname "$0")/../../tests/private_session_bus.conf" \
    --address="unix:path=$scratch/bus" --nofork --nopidfile >"$scratch/bus.log" 2>&1 &
bus_pid=$!
for _ in $(seq 100); do
    [ -S "$scratch/bus" ] && break
    sleep 0.05
done
[ -S "$scratch/bus" ] || { cat "$scratch/bus.log" >&2; echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus

# name, program, window title: by turns in this order.
names=(tintwright "bare window" "plain window")
programs=("$build/app/tintwright" "$build/bench/startup/bare_window" "$build/bench/startup/plain_window")
titles=('Tintwright v1.02' 'Bare window' 'Plain window')
if [ -n "$other" ]; then
    names+=("other build")
    programs+=("$other")
    titles+=('Tintwright v1.02')
fi

# The programs start under the stopwatch, which waits for the server's map events: "MS PID".
watch() {
    HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime "$build/bench/startup/map_watch" "$@"
}

# The program is the stopwatch's child, not the script's: it is waited for until it is gone.
stop() {
    kill "$1"
    while kill -0 "$1" 2>/dev/null; do sleep 0.01; done
}

# launch PROGRAM TITLE: prints milliseconds to the mapped window and the VmRSS in KiB.
launch() {
    local ms pid rss
    read -r ms pid < <(watch "$2" "$1")
    [ -n "${pid:-}" ] || exit 1
    sleep "$settle"
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    stop "$pid"
    echo "$ms $rss"
}

# count PROGRAM TITLE: prints the instructions run up to the mapped window.
count() {
    local ms pid
    rm -f "$scratch"/callgrind.*
    read -r ms pid < <(watch "$2" valgrind --tool=callgrind \
        --callgrind-out-file="$scratch/callgrind.%p" "$1")
    [ -n "${pid:-}" ] || exit 1
    callgrind_control --dump "$pid" >/dev/null 2>&1
    # The dump is written once the program next runs; it ends the first part.
    for _ in $(seq 100); do
        [ -s "$scratch/callgrind.$pid.1" ] && break
        sleep 0.1
    done
    stop "$pid"
    awk '/^summary:/ {print $2}' "$scratch/callgrind.$pid.1"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
if [ $instructions -eq 1 ]; then
    for i in "${!names[@]}"; do
        count "${programs[$i]}" "${titles[$i]}" >"$scratch/result.$i"
    done
    printf '%-14s %16s %9s %9s\n' "" "instructions" "x plain" "x bare"
    for i in "${!names[@]}"; do
        n=$(cat "$scratch/result.$i")
        printf '%-14s %16s %9s %9s\n' "${names[$i]}" "$n" "$(ratio "$n" "$(cat "$scratch/result.2")")" \
            "$(ratio "$n" "$(cat "$scratch/result.1")")"
    done
    echo "(instructions up to the first mapped window, under callgrind, one run each)"
    exit 0
fi

# One launch of each first, unmeasured, so all find the libraries and fonts in the page cache.
for i in "${!names[@]}"; do
    launch "${programs[$i]}" "${titles[$i]}" >/dev/null
    : >"$scratch/runs.$i"
done
for ((run = 1; run <= runs; run++)); do
    for i in "${!names[@]}"; do
        launch "${programs[$i]}" "${titles[$i]}" >>"$scratch/runs.$i"
    done
done

for i in "${!names[@]}"; do
    cut -d' ' -f1 "$scratch/runs.$i" | median >"$scratch/median.$i"
done
printf '%-14s %9s %9s %10s %9s %9s\n' "" "ms (med)" "ms (min)" "VmRSS MiB" "x plain" "x bare"
for i in "${!names[@]}"; do
    ms=$(cat "$scratch/median.$i")
    least=$(cut -d' ' -f1 "$scratch/runs.$i" | sort -n | head -n1)
    kib=$(cut -d' ' -f2 "$scratch/runs.$i" | median)
    printf '%-14s %9s %9s %10.1f %9s %9s\n' "${names[$i]}" "$ms" "$least" \
        "$(awk -v k="$kib" 'BEGIN {print k / 1024}')" \
        "$(ratio "$ms" "$(cat "$scratch/median.2")")" "$(ratio "$ms" "$(cat "$scratch/median.1")")"
done
echo "($runs runs each after one warm-up, by turns; times from launch to the first mapped window)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "all runs (ms KiB):"
for i in "${!names[@]}"; do
    printf '  %-14s %s\n' "${names[$i]}:" "$(tr '\n' ' ' <"$scratch/runs.$i")"
done
