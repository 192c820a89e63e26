# Helpers the end-to-end scripts share; sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

poll() {  # SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or the time is up
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# focus WINDOW: gives the window the focus and waits until the window manager names it active.
# A click reaches a window through the window manager's grab, and one that comes while the
# manager is still moving the focus between windows is now and then lost (under load: the same
# click a moment later works); so a test clicks on a window only once the manager is done.
focus() {
    xdotool windowactivate "$1" 2>/dev/null || true
    poll 10 is_active "$1" || fail "window $1 never got the focus"
}
