#!/bin/bash
# The built tintwright-convert tells a user at a terminal, in one line on standard error, how to
# type the batch's lines and how to end; on a pipe, a file or /dev/null it says nothing, and on a
# terminal it says nothing for a single conversion or --help. script(1) gives the program a
# terminal of its own. Argument: the program.
set -u
convert=$1
# shellcheck source=../support/shell_test.sh
. "$(dirname "$0")/../support/shell_test.sh"
keep_going=1

hint="tintwright-convert: reading conversions from the terminal, one a line (PANEL and its TEXTs separated by tabs); press Ctrl+D at the start of a line to end"
line=$'rgb\t1\t0\t0'

# Standard input a pipe, a file and /dev/null: standard error stays empty.
printf '%s\n' "$line" | "$convert" >/dev/null 2>"$scratch/err" || fail "pipe: exit status $?"
[ ! -s "$scratch/err" ] || fail "pipe: standard error: $(cat "$scratch/err")"
printf '%s\n' "$line" >"$scratch/lines"
"$convert" <"$scratch/lines" >/dev/null 2>"$scratch/err" || fail "file: exit status $?"
[ ! -s "$scratch/err" ] || fail "file: standard error: $(cat "$scratch/err")"
"$convert" </dev/null >/dev/null 2>"$scratch/err" || fail "/dev/null: exit status $?"
[ ! -s "$scratch/err" ] || fail "/dev/null: standard error: $(cat "$scratch/err")"

# On a terminal (standard input and output), standard error to a file: the batch writes the hint
# once, then answers the line typed and ends at the Ctrl+D typed after it. The terminal's echo is
# off, so that what comes back is the program's output alone. Waits are bounded by timeout.
on_terminal() {  # the program's arguments; what is typed comes on standard input
    timeout 20 script -qefc "stty -echo && exec '$convert' $* 2>'$scratch/err'" /dev/null \
        >"$scratch/out"
    echo $? >"$scratch/status"
}
{ printf '%s\n' "$line"; printf '\004'; } | on_terminal
[ "$(cat "$scratch/status")" -eq 0 ] || fail "terminal batch: exit status $(cat "$scratch/status")"
[ "$(cat "$scratch/err")" = "$hint" ] || fail "terminal batch: standard error: $(cat "$scratch/err")"
grep -q $'^RGB\t1\t0\t0' "$scratch/out" || fail "terminal batch: no answer: $(cat "$scratch/out")"

for args in "rgb 1 0 0" "--help"; do
    on_terminal "$args" </dev/null
    [ "$(cat "$scratch/status")" -eq 0 ] || fail "terminal $args: exit status $(cat "$scratch/status")"
    [ ! -s "$scratch/err" ] || fail "terminal $args: standard error: $(cat "$scratch/err")"
done
