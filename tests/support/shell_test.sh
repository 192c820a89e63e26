# shellcheck shell=bash
# The start every shell test shares; sourced, not run, first thing after the script's options:
#     . "$(dirname "$0")/../support/shell_test.sh"     (the path from the script to here)
# (tests/e2e/common.sh sources it for the end-to-end scripts.) It gives:
#   $scratch        a folder of the test's own, removed when the script exits, once the jobs the
#                   script left running are signalled: with SIGTERM, or with the signal named in
#                   $end_jobs_with (KILL, say); $wait_for_jobs=1 waits for them to end first, as
#                   a server that takes its socket and lock files away on SIGTERM wants.
#   fail MESSAGE    "FAIL: MESSAGE" on standard error, and the script exits 1 at once; a script
#                   that sets keep_going=1 goes on, to tell every failure, and exits 1 at its end
#                   (whatever its last command) when there was any.

scratch=$(mktemp -d) || exit 1
end_jobs_with=TERM
wait_for_jobs=0
keep_going=0
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
    [ "$keep_going" -eq 1 ] || exit 1
}

# Only the jobs still running are signalled: the number of a process already waited for is soon
# another process's on a busy machine, maybe another test's.
end_of_test() {
    # shellcheck disable=SC2046  # one word a job
    kill -"$end_jobs_with" $(jobs -p) 2>/dev/null || true
    [ "$wait_for_jobs" -eq 0 ] || wait 2>/dev/null || true
    rm -rf "$scratch"
    [ "$failures" -eq 0 ] || exit 1
}
trap end_of_test EXIT
