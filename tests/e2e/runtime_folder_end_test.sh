#!/usr/bin/env bash
# The private runtime folder the program makes where the session names none goes however the
# program ends:
# - the X server goes away, and Qt's xcb platform ends the program (status 1);
# - a crash signal or another signal whose default ends a process: the program still ends by it;
# - SIGTERM while the start hangs before the event loop runs, in Qt's wait for a session bus that
#   takes the connection and never answers: the program ends at once, by SIGTERM;
# - a TMPDIR that cannot hold the folder (one that does not exist): the folder is made in /tmp
#   and goes at the end, and Qt neither warns nor makes a runtime folder of its own (as root,
#   /runtime-root).
# The cases share an X server of the test's own, which the last one ends. No window manager is
# needed.
#   runtime_folder_end_test.sh PATH/TO/tintwright PATH/TO/silent_listener
set -euo pipefail
program=$1
listener=$2

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
end_jobs_with=KILL

tmp=$scratch/tmp
mkdir -m 700 "$scratch/home"

# An X server of the test's own, its number in $display and its process in $server.
start_x() {
    rm -f "$scratch/display"
    exec {fd}>"$scratch/display"
    Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
    server=$!
    exec {fd}>&-
    poll 30 [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
    display=":$(head -n1 "$scratch/display")"
}

# start [VARIABLE=VALUE...]: the program with no runtime folder named, on that server.
start() {
    rm -rf "$tmp"
    mkdir -m 700 "$tmp"
    env --default-signal -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS=disabled: TMPDIR="$tmp" \
        HOME="$scratch/home" DISPLAY="$display" "$@" "$program" 2>"$scratch/stderr" &
    pid=$!
}

has_window() { DISPLAY=$display xdotool search --onlyvisible --pid "$pid" --name '^Tintwright' >/dev/null 2>&1; }
window_up() { poll 20 has_window || fail "$case: no window: $(cat "$scratch/stderr")"; }
folder_made() { [ -n "$(ls -A "$tmp")" ] || fail "$case: no runtime folder in TMPDIR"; }

# ended STATUS: the program ended with it within a bound far below a hung start's, and its
# folder is gone.
ended() {
    local status=0 left
    poll 10 stopped || fail "$case: still running"
    wait "$pid" || status=$?
    [ "$status" -eq "$1" ] || fail "$case: exit status $status: $(cat "$scratch/stderr")"
    left=$(ls -A "$tmp")
    [ -z "$left" ] || fail "$case: left behind in TMPDIR: $left"
    echo "PASS: $case"
}

start_x
# A sanitizer takes SIGSEGV for its own report, which ends by SIGABRT: here it leaves it alone.
declare -A number=([SEGV]=11 [ILL]=4 [ABRT]=6 [QUIT]=3 [BUS]=7 [USR1]=10 [PIPE]=13)
for signal in SEGV ILL ABRT QUIT BUS USR1 PIPE; do
    case="SIG$signal"
    start ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0:handle_sigbus=0"
    window_up
    folder_made
    kill -"$signal" "$pid"
    ended $((128 + ${number[$signal]}))
done

case="SIGTERM while the start waits for a session bus"
"$listener" "$scratch/bus" >"$scratch/listener.said" &
poll 10 grep -qx ready "$scratch/listener.said" || fail "the silent listener did not start"
start DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"
poll 20 grep -qx connected "$scratch/listener.said" || fail "$case: the program never connected"
folder_made
kill -TERM "$pid"
ended 143

# The folders of this name in /tmp, one a line, in order. (A glob, not find: find fails on a
# folder that another test removes while it reads /tmp.)
in_system_tmp() { for f in /tmp/tintwright-runtime-*; do [ ! -e "$f" ] || echo "$f"; done; }
case="a TMPDIR that does not exist"
before=$(in_system_tmp)
root_folder_before=$([ -e "/runtime-$(id -un)" ] && echo yes || echo no)
env --default-signal -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    DBUS_SESSION_BUS_ADDRESS=disabled: TMPDIR=/proc/self/nonexistent HOME="$scratch/home" \
    DISPLAY="$display" "$program" 2>"$scratch/stderr" &
pid=$!
window_up
made=$(comm -13 <(echo "$before") <(in_system_tmp))
[ -n "$made" ] || fail "$case: no runtime folder in /tmp"
kill -TERM "$pid"
status=0
poll 10 stopped || fail "$case: still running"
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "$case: exit status $status"
[ ! -s "$scratch/stderr" ] || fail "$case: it wrote: $(cat "$scratch/stderr")"
for folder in $made; do
    [ ! -e "$folder" ] || fail "$case: left behind: $folder"
done
[ "$root_folder_before" = yes ] || [ ! -e "/runtime-$(id -un)" ] ||
    fail "$case: Qt made /runtime-$(id -un)"
echo "PASS: $case"

# Last, as it ends the server (SIGTERM, so that it leaves no lock behind in /tmp).
case="the X server went away"
start
window_up
folder_made
kill -TERM "$server"
ended 1
