#!/bin/bash
# The built window program's command line with no display at all: --help and --version answer,
# anything else gets one line naming it and status 2, and Qt's options pass on to the display
# check (which then finds no display) instead of being refused. The manual page lists the same
# options of Qt's as --help. Arguments: the program, its built manual page.
set -u
program=$1
page=$2
# shellcheck source=../support/shell_test.sh
. "$(dirname "$0")/../support/shell_test.sh"
keep_going=1
mkdir -m 700 "$scratch/runtime"  # where no compositor listens

run() {  # the program's arguments; its status in $status, its output in $out and $err
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$scratch/runtime" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

for option in --help -h; do
    run "$option"
    [ "$status" -eq 0 ] && [ -z "$err" ] || fail "$option: exit status $status, standard error: $err"
    [[ $out == "usage: tintwright [QT-OPTION...]"* ]] || fail "$option: $out"
    grep -q "man tintwright" <<<"$out" || fail "$option names no manual page"
done
for option in --version -V; do
    run "$option"
    [ "$status" -eq 0 ] && [ "$out" = "tintwright 1.02" ] && [ -z "$err" ] ||
        fail "$option: exit status $status, output: $out, standard error: $err"
done

wrong() {  # the problem's line, then the arguments
    local problem=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] && [ -z "$out" ] &&
        [ "$err" = "tintwright: $problem"$'\n'"Try 'tintwright --help'." ] ||
        fail "$*: exit status $status, standard error: $err"
}
wrong 'unknown argument "--bogus"' --bogus
wrong 'unknown argument "colors.txt"' colors.txt
wrong 'unknown argument "-x"' -reverse -x --help
wrong 'option -display needs a value (HOST:SCREEN)' -display
wrong 'option -visual needs a visual id (0x21, 33), not "abc"' -visual abc

# The pick's options: --format or --copy alone, or a form it has not, are wrong usage; with no
# display the pick says so with status 3 and prints nothing.
wrong '--format goes with --pick' --format json
wrong 'unknown format "yaml" (one of html, json, hex, rgb, hsl, hwb, lab, lch, oklab, oklch)' \
    --pick --format=yaml
run --pick --format json
[ "$status" -eq 3 ] && [ -z "$out" ] &&
    [ "$err" = "tintwright: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" ] ||
    fail "--pick with no display: exit status $status, output: $out, standard error: $err"

# Qt's options are taken: the program goes on to look for a display, which the one it is told
# to use decides.
run -reverse -style fusion --qwindowtitle Colors
[ "$status" -eq 1 ] && [ "$err" = "tintwright: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" ] ||
    fail "Qt's options: exit status $status, standard error: $err"
run -platform nosuchplatform
[ "$status" -eq 1 ] && [ "$err" = "tintwright: no display: Qt has no platform plugin named nosuchplatform" ] ||
    fail "-platform: exit status $status, standard error: $err"
run -platform ""
[ "$status" -eq 1 ] && [ "$err" = "tintwright: no display: -platform names no platform" ] ||
    fail "-platform '': exit status $status, standard error: $err"
# A style sheet that cannot be read is told before the display is looked for.
run -stylesheet "$scratch/missing.qss"
[ "$status" -eq 2 ] &&
    [ "$err" = "tintwright: cannot read the style sheet \"$scratch/missing.qss\": No such file or directory" ] ||
    fail "-stylesheet: exit status $status, standard error: $err"
dead=":$((5000 + RANDOM % 1000))"
run -display "$dead"
[ "$status" -eq 1 ] && [ "$err" = "tintwright: no display: cannot connect to the X display $dead" ] ||
    fail "-display: exit status $status, standard error: $err"

# Qt's options in --help and in the manual page's OPTIONS section: the same names.
run --help
help_options=$(sed -nE '/^Qt.s own options/,$ s/^  (-[a-z]+).*/\1/p' <<<"$out" | sort -u)
page_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$page" |
    sed -E 's/^\.B[IR]? "?//; s/\\-/-/g; s/[ "=].*//' | grep -v -e '^-h$' -e '^-V$' -e '^--pick$' -e '^--format$' \
    -e '^--copy$' | sort -u)
[ -n "$help_options" ] && [ "$help_options" = "$page_options" ] ||
    fail "Qt's options differ between --help and the manual page:
$(diff <(echo "$help_options") <(echo "$page_options"))"
