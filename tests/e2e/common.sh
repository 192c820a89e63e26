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
