#!/bin/bash
# Every example of the converter in the pages, an indented "$ tintwright-convert ARGS" and the
# indented lines after it, shows what the built program prints for it. Blanks and tabs count as
# one space (the pages line the columns up by hand); a line "..." stands for the lines it leaves
# out, and a line ending in "..." for the rest of its line. So a panel added to the table shows
# here as a page whose example no longer reads as the program's answer.
#   examples_in_step.sh PROGRAM PAGE...
set -u
convert=$1
shift
failures=0
examples=0

squeeze() { tr -s ' \t' ' ' | sed 's/ $//'; }
# The name the pages' examples use, for the program under test.
tintwright-convert() { "$convert" "$@"; }

# Whether the lines the page shows match the ones the program printed, from their first on.
shown=() printed=()
matches() {
    local at=0 skipping=0 line
    for line in "${shown[@]}"; do
        if [ "$line" = "..." ]; then
            skipping=1
            continue
        fi
        while true; do
            [ "$at" -lt "${#printed[@]}" ] || return 1
            local out=${printed[$at]}
            at=$((at + 1))
            if [ "$out" = "$line" ] || { [[ $line == *... ]] && [[ $out == "${line%...}"* ]]; }; then
                break
            fi
            [ "$skipping" -eq 1 ] || return 1
        done
        skipping=0
    done
    [ "$skipping" -eq 1 ] || [ "$at" -eq "${#printed[@]}" ]
}

check() {  # PAGE LINE COMMAND: the command's example, its lines in `shown`
    local text
    # The command as the page gives it, quoting and pipes included, with the built program; not
    # reading the page the loop reads.
    text=$(eval "tintwright-convert $3" </dev/null | squeeze)
    mapfile -t printed <<<"$text"
    examples=$((examples + 1))
    if ! matches; then
        echo "FAIL: $(basename "$1"):$2: \$ tintwright-convert $3 prints"
        printf '    %s\n' "${printed[@]}"
        failures=$((failures + 1))
    fi
}

for page in "$@"; do
    [ -r "$page" ] || { echo "FAIL: cannot read $page"; exit 1; }
    command='' start=0 number=0
    shown=()
    while IFS= read -r line || [ -n "$command" ]; do
        number=$((number + 1))
        if [ -n "$command" ] && [[ $line == "    "* ]] && [[ $line != "    \$ "* ]]; then
            shown+=("$(squeeze <<<"${line#    }")")
            continue
        fi
        [ -z "$command" ] || check "$page" "$start" "$command"
        command='' shown=()
        if [[ $line == "    \$ tintwright-convert "* ]]; then
            command=${line#    \$ tintwright-convert }
            start=$number
        fi
    done <"$page"
done

[ "$examples" -gt 0 ] || { echo "FAIL: no example of tintwright-convert in $*"; exit 1; }
[ "$failures" -eq 0 ] && echo "PASS: the $examples examples read as the program prints them"
[ "$failures" -eq 0 ]
