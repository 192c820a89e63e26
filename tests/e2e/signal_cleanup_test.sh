#!/usr/bin/env bash
# The program leaves nothing behind, whatever ends it and whatever its environment.
# - SIGTERM, SIGINT and SIGHUP end it at once, without the closing question, and it leaves
#   nothing in the temporary folder: not its runtime folder where the session names none, nor the
#   color dialog's private settings folder in it (which exists only while a dialog is open). Each
#   signal is sent with no dialog ever opened, after a "Pick..." has been closed, with the dialog
#   open, and with the closing question open.
# - Odd environments: a runtime folder it must not use (missing, open to others, a symbolic link),
#   a bus address that would start a process (autolaunch:, unixexec:), a temporary folder that
#   cannot be written. The window comes up, Pick... opens its dialog, and neither the program's
#   folders nor the ones the environment named keep anything; Qt has no warning to give.
# - SIGTERM beside the desktop portal's answer: the program, on Qt's xcb platform in a Wayland
#   session, asks a stand-in portal on a private bus for the screen, which sends SIGTERM and
#   answers at once; the image it was sent is deleted all the same.
# Run it on an X display with a window manager (tests/with_xvfb.sh --wm).
#   signal_cleanup_test.sh PATH/TO/tintwright PATH/TO/stand_in_portal
set -euo pipefail
program=$1
stand_in=$2

# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
end_jobs_with=KILL

# The folders each run names: its temporary folder, home and runtime folder.
tmp=$scratch/tmp
home=$scratch/home
runtime=$scratch/runtime
# (A glob, not find: find fails on a folder that another test removes while it reads /tmp.)
system_runtime_folders() { for f in /tmp/tintwright-runtime-*; do [ ! -e "$f" ] || echo "$f"; done; }
fresh_folders() {
    rm -rf "$tmp" "$home" "$runtime"
    mkdir -m 700 "$tmp" "$home" "$runtime"
    system_before=$(system_runtime_folders)
}

dialog() { xdotool search --onlyvisible --name '^Select Color$' 2>/dev/null | head -n1; }
dialog_shown() { [ -n "$(dialog)" ]; }
dialog_active() { is_active "$(dialog)"; }
no_dialog() { [ -z "$(dialog)" ]; }
# In the runtime folder: the session's, or the program's own in the temporary folder, or in /tmp
# where that cannot hold it (one made since the run started).
settings_folders() {
    # shellcheck disable=SC2046  # one folder a line, none with a space
    find "$tmp" "$runtime" $(comm -13 <(echo "$system_before") <(system_runtime_folders)) \
        -maxdepth 2 -name 'tintwright-color-dialog-*' 2>/dev/null || true
}
count_settings_folders() { [ "$(settings_folders | wc -l)" -eq "$1" ]; }

click_pick() { click_on "$window" main.PickColor; }
pick_color() {
    click_pick
    poll 10 dialog_shown || fail "$case: Pick... opened no dialog"
    count_settings_folders 1 || fail "$case: no private settings folder while the dialog is open"
}

# The main window of the program just started (not that of the one before, which the X server
# may not have taken away yet).
main_window() {
    window=$(main_window_of "$pid")
    [ -n "$window" ] || fail "$case: no window: $(cat "$scratch/stderr")"
}

# ended_leaving_nothing STATUS [WARNINGS]: the program ended with STATUS and left no file in its
# folders, no process and no word on standard error but lines matching WARNINGS (an extended
# regular expression: what Qt itself may say of such an environment).
mark=TINTWRIGHT_SIGNAL_RUN=$scratch
ended_leaving_nothing() {
    local status=0 left
    poll 20 stopped || fail "$case: still running (the closing question?)"
    wait "$pid" || status=$?
    [ "$status" -eq "$1" ] || fail "$case: exit status $status"
    left=$(find "$tmp" "$home" "$runtime" -mindepth 1)
    [ -z "$left" ] || fail "$case: left behind: $left"
    left=$(grep -lzx -- "$mark" /proc/[0-9]*/environ 2>/dev/null || true)
    [ -z "$left" ] || fail "$case: processes left: $left"
    left=$(grep -Ev -- "${2:-^$}" "$scratch/stderr" || true)
    [ -z "$left" ] || fail "$case: it wrote: $left"
}

# A Unix process that died of signal N reads as status 128 + N.
declare -A number=([TERM]=15 [INT]=2 [HUP]=1)

for signal in TERM INT HUP; do
    for state in idle after-pick dialog-open question-open; do
        case="SIG$signal $state"
        fresh_folders
        # No runtime folder named, and no session bus. The signals at their defaults: a script's
        # background job starts with SIGINT ignored, and an ignored signal stays ignored.
        env --default-signal -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS "$mark" \
            TMPDIR="$tmp" HOME="$home" "$program" 2>"$scratch/stderr" &
        pid=$!
        main_window
        count_settings_folders 0 || fail "$case: a settings folder with no dialog open"

        case $state in
        idle) ;;
        after-pick)
            pick_color
            poll 10 dialog_active || fail "$case: the dialog is not active"
            xdotool key Escape
            poll 10 no_dialog || fail "$case: the dialog stayed open after Escape"
            poll 10 count_settings_folders 0 ||
                fail "$case: the settings folder outlived its dialog: $(settings_folders)"
            ;;
        dialog-open) pick_color ;;
        question-open)
            poll 10 is_active "$window" || fail "$case: the main window is not active"
            xdotool key --clearmodifiers alt+F4
            poll 10 box_shown || fail "$case: Alt+F4 showed no closing question"
            ;;
        esac

        kill -"$signal" "$pid"
        ended_leaving_nothing $((128 + ${number[$signal]}))
        echo "PASS: $case"
    done
done

# Started ignoring SIGHUP, as under nohup: it keeps ignoring it, and SIGTERM still ends it.
case="nohup"
fresh_folders
env --default-signal --ignore-signal=HUP -u DBUS_SESSION_BUS_ADDRESS "$mark" TMPDIR="$tmp" \
    HOME="$home" XDG_RUNTIME_DIR="$runtime" "$program" 2>"$scratch/stderr" &
pid=$!
main_window
kill -HUP "$pid"
! poll 1 stopped || fail "$case: an ignored SIGHUP ended the program"
kill -TERM "$pid"
ended_leaving_nothing 143
echo "PASS: an ignored SIGHUP stays ignored"

# Odd environments, each a name, what Pick... does, what Qt may warn of, and the settings. The
# folders they name must be as they were at the end. No private runtime folder can be made in
# /proc, even as root: it is made in /tmp instead.
mkdir -m 755 "$scratch/open"
mkdir -m 700 "$scratch/linked"
ln -s "$scratch/linked" "$scratch/link"
printf '#!/bin/sh\ntouch "%s/started"\n' "$scratch" >"$scratch/start.sh"
chmod +x "$scratch/start.sh"
while IFS='|' read -r name pick warnings settings; do
    case=$name
    fresh_folders
    # shellcheck disable=SC2086  # the settings are words on purpose
    env --default-signal -u DBUS_SESSION_BUS_ADDRESS "$mark" TMPDIR="$tmp" HOME="$home" \
        XDG_RUNTIME_DIR="$runtime" $settings "$program" 2>"$scratch/stderr" &
    pid=$!
    main_window
    case $pick in
    dialog) pick_color ;;
    esac
    kill -TERM "$pid"
    ended_leaving_nothing 143 "$warnings"
    [ ! -e "$scratch/missing" ] || fail "$case: the missing runtime folder was made"
    left=$(find "$scratch/open" "$scratch/linked" -mindepth 1)
    [ -z "$left" ] || fail "$case: left in the session's folder: $left"
    [ ! -e "$scratch/started" ] || fail "$case: the bus address started a program"
    echo "PASS: $case"
done <<CASES
a runtime folder that does not exist|dialog||XDG_RUNTIME_DIR=$scratch/missing
a runtime folder open to others (0755)|dialog||XDG_RUNTIME_DIR=$scratch/open
a runtime folder that is a symbolic link|dialog||XDG_RUNTIME_DIR=$scratch/link
a bus address that autolaunches a bus|dialog||DBUS_SESSION_BUS_ADDRESS=autolaunch:
a bus address that starts a program|dialog||DBUS_SESSION_BUS_ADDRESS=unixexec:path=$scratch/start.sh
a temporary folder that does not exist|dialog||TMPDIR=$scratch/no-tmp
a temporary folder that cannot hold the runtime folder|dialog||TMPDIR=/proc XDG_RUNTIME_DIR=$scratch/open
CASES

# SIGTERM beside the portal's answer. The stand-in sends SIGTERM and answers with a copy of a PNG
# at once: the program closes the request as it ends and waits for the portal's reply, by which
# the answer has come, and deletes its file.
case="SIGTERM beside the portal's answer"
portal=$scratch/portal
fresh_folders
mkdir -m 700 "$portal"
start_bus "$portal/bus"
address=$bus_address
"$stand_in" --bus "$address" --dir "$portal" --answer term \
    --png "$(dirname "$0")/../../docs/screenshot.png" >"$portal/said" &
poll 20 grep -qx ready "$portal/said" || fail "$case: the stand-in portal did not start"
env --default-signal -u WAYLAND_DISPLAY "$mark" QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland \
    DBUS_SESSION_BUS_ADDRESS="$address" XDG_RUNTIME_DIR="$runtime" TMPDIR="$tmp" HOME="$home" \
    "$program" 2>"$scratch/stderr" &
pid=$!
main_window
click_on "$window" main.CapButton
capture=$(capture_window_of "$pid")
[ -n "$capture" ] || fail "$case: Grab... showed no capture window"
click_on "$capture" capture.Command1
poll 20 grep -q '^terminated ' "$portal/said" ||
    fail "$case: the stand-in did not send SIGTERM: $(cat "$portal/said")"
ended_leaving_nothing 143
wrote=$(sed -n 's/^wrote //p' "$portal/said")
[ -n "$wrote" ] || fail "$case: the stand-in wrote no image: $(cat "$portal/said")"
[ ! -e "$wrote" ] || fail "$case: the image it was sent is still there: $wrote"
echo "PASS: $case"
