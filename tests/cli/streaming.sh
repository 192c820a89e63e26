#!/bin/bash
# The built tintwright-convert as a co-process (on a pipe and on a terminal) and under a memory
# limit. Arguments: the program, then "plain" or "sanitized" (the sanitizers reserve more
# address space than any limit allows, so that build is held to a resident-memory limit).
set -u
convert=$1
build=$2
# shellcheck source=../support/shell_test.sh
. "$(dirname "$0")/../support/shell_test.sh"
keep_going=1

# A report's length and the place of its HTML line, as the program's one-shot answer has them.
report=$("$convert" rgb 0 0 0)
panels=$(printf '%s\n' "$report" | grep -c .)
html_line=$(printf '%s\n' "$report" | grep -n $'^HTML\t' | cut -d: -f1)
[ "$panels" -gt 1 ] && [ -n "$html_line" ] || { echo "no report: $report"; exit 1; }

# Reads one answer (the report's lines, one a panel, and the empty line) from fd $1, within
# 10 s, into `answer`, one line a field.
read_answer() {
    local line i
    answer=()
    for ((i = 0; i <= panels; i++)); do
        IFS= read -r -t 10 -u "$1" line || return 1
        answer+=("$line")
    done
}

# A co-process writes one line and waits for its answer before it writes the next; its input
# stays open all the while.
coproc_round_trips() {  # name, then the command that runs the program
    local name=$1
    shift
    coproc CONVERT { "$@"; }
    local in=${CONVERT[1]} out=${CONVERT[0]} pid=$CONVERT_PID
    if [ "$name" = terminal ]; then
        IFS= read -r -t 10 -u "$out" line  # the terminal is set up
    fi
    printf 'rgb\t1\t0\t0\n' >&"$in"
    if ! read_answer "$out" || [ "${answer[0]}" != $'RGB\t1\t0\t0' ]; then
        fail "$name: no answer to the first line while the input stays open: ${answer[*]}"
    fi
    printf 'html\tff8000\n' >&"$in"
    if ! read_answer "$out" || [ "${answer[html_line - 1]}" != $'HTML\t#FF8000' ]; then
        fail "$name: no answer to the second line: ${answer[*]}"
    fi
    if [ "$name" = terminal ]; then
        printf '\004' >&"$in"  # end of input, as typed
    fi
    exec {in}>&-
    wait "$pid" || fail "$name: exit status $?"
}
coproc_round_trips pipe "$convert"
# script(1) runs the program on a terminal of its own; no echo and no CR-LF, so what comes back
# is the program's output as it wrote it. Its line on standard error for a user at a terminal is
# terminal_hint.sh's to check.
coproc_round_trips terminal script -qefc "stty -echo -onlcr && echo ready && exec '$convert' 2>/dev/null" /dev/null

# 100 MB of tabs on one line between two good lines: answered with an error line, the batch goes
# on, and memory stays bounded (it once took 2.2 GB).
huge_line() {
    printf 'rgb\t1\t0\t0\n'
    head -c 100000000 /dev/zero | tr '\0' '\t'
    printf '\nhtml\t00ff00\n'
}
if [ "$build" = plain ]; then
    out=$(huge_line | prlimit --as=$((64 * 1024 * 1024)) "$convert")
else
    out=$(huge_line | ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=256" "$convert")
fi
status=$?
expected=$(printf 'RGB\t1\t0\t0\nerror\tthe line is longer than 1048576 bytes\nHTML\t#00FF00')
if [ "$status" -ne 0 ] || [ "$(printf '%s\n' "$out" | sed -n "1p;$((panels + 2))p;$((panels + 3 + html_line))p")" != "$expected" ]; then
    fail "huge line: exit status $status, output: $(printf '%s\n' "$out" | head -c 2000)"
fi

# Memory that runs out all the same: the answers so far are written, then status 1 and a message.
if [ "$build" = plain ]; then
    # The least address space (in MiB) in which a one-line batch runs; a line of a million digits
    # needs several MiB more.
    limit=4
    until printf 'rgb\t1\t0\t0\n' | prlimit --as=$((limit * 1024 * 1024)) "$convert" >/dev/null 2>&1; do
        limit=$((limit + 1))
        [ "$limit" -le 512 ] || break
    done
    # Standard error comes back marked, standard output as it is.
    both=$( {
        {
            printf 'rgb\t1\t0\t0\n'
            printf 'rgb\t'
            head -c 1000000 /dev/zero | tr '\0' '1'
            printf '\t0\t0\nrgb\t0\t0\t1\n'
        } | prlimit --as=$((limit * 1024 * 1024)) "$convert" 2>&1 1>&3 3>&- | sed 's/^/stderr: /'
        exit "${PIPESTATUS[1]}"
    } 3>&1)
    status=$?
    out=$(printf '%s\n' "$both" | grep -v '^stderr: ')
    err=$(printf '%s\n' "$both" | sed -n 's/^stderr: //p')
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | head -1)" != $'RGB\t1\t0\t0' ] ||
        [ "$(printf '%s\n' "$out" | grep -c .)" -ne "$panels" ] ||
        [ "$err" != "tintwright-convert: out of memory at line 2; the answers to the lines before it were written" ]; then
        fail "out of memory under ${limit} MiB: exit status $status, standard error: $err, output: $out"
    fi
else
    echo "out of memory: left to the plain build (a sanitizer's allocator aborts instead of throwing)"
fi
