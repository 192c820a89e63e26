#!/usr/bin/env bash
# The overflow message as tintwright-convert prints it, and as the manual and both manual pages
# (as man shows them) give it, with what brings it: a value beyond a single, or in Decimal style
# beyond a 16-bit whole number.
#   overflow_doc_test.sh CONVERT MANUAL_MD TINTWRIGHT_PAGE CONVERT_PAGE
set -uo pipefail
convert=$1
manual=$2
window_page=$3
convert_page=$4
message="Overflow: a value is out of range. Nothing was changed."
commands=("rgb 1e39 0 0" "--decimal rgb 40000 0 0")
status=0
fail() { echo "FAIL: $*"; status=1; }

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # the command's words
    "$convert" $command >"$out" 2>"$err"
    rc=$?
    [ "$rc" -eq 1 ] || fail "tintwright-convert $command exits $rc, not 1"
    [ ! -s "$out" ] || fail "tintwright-convert $command writes to standard output: $(cat "$out")"
    [ "$(cat "$err")" = "$message" ] || fail "tintwright-convert $command says: $(cat "$err")"
done

# A page as man shows it, on one line, so that no line break stands between two words.
shown() { MANWIDTH=400 LC_ALL=C man -E ascii -l "$1" 2>/dev/null | col -bx | tr -s ' \n' '  '; }
# What a text must hold: its name, then the phrases.
holds() {
    local name=$1 text=$2 phrase
    shift 2
    for phrase in "$@"; do
        grep -qF -- "$phrase" <<<"$text" || fail "$name lacks: $phrase"
    done
}
examples=("${commands[@]/#/tintwright-convert }")
holds "$(basename "$manual")" "$(tr -s ' \n' '  ' <"$manual")" "$message" 'titled "Error"' \
    "a single" "16-bit whole number" "${examples[@]}" "status 1"
holds "$(basename "$window_page")" "$(shown "$window_page")" "\"$message\"" 'titled "Error"' \
    "a single" "16-bit whole number" "Translate" "Numeric Style"
holds "$(basename "$convert_page")" "$(shown "$convert_page")" "\"$message\"" "a single" \
    "16-bit whole number" "${examples[@]}" "status 1"

[ "$status" -eq 0 ] && echo "PASS: the program, the manual and both pages give the overflow message"
exit "$status"
