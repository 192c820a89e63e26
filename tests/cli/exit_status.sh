#!/bin/sh
# The exit statuses of the built tintwright-convert, as a shell sees them.
set -u
convert=$1
failures=0

expect() {  # status, then the command's arguments; standard input is /dev/null
    want=$1
    shift
    "$convert" "$@" </dev/null >/dev/null 2>&1
    got=$?
    if [ "$got" -ne "$want" ]; then
        echo "tintwright-convert $*: exit status $got, expected $want"
        failures=$((failures + 1))
    fi
}

expect 0 rgb 1 0 0
expect 0 --decimal --json cmyk 0 0 0 255
expect 0 --help
expect 0 -V
expect 1 html '#FFF'
expect 1 --decimal rgb 40000 0 0
expect 2 lab 1 2 3
expect 2 rgb 1 0
expect 2 --hex rgb 1 0 0

out=$(printf 'rgb\t1\t0\t0\nhtml\t#FFF\nlab\n' | "$convert")
status=$?
if [ "$status" -ne 0 ] || [ "$(printf '%s\n' "$out" | grep -c '^error')" -ne 2 ]; then
    echo "batch: exit status $status, output:"
    printf '%s\n' "$out"
    failures=$((failures + 1))
fi

# Input that cannot be read (a folder): a message and status 1, not an empty success.
err=$("$convert" </ 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ] || [ "$err" != "tintwright-convert: reading the input or writing the output failed" ]; then
    echo "unreadable input: exit status $status, standard error: $err"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
