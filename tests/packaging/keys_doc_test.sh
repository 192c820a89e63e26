#!/usr/bin/env bash
# The manual's table of keys and gestures and tintwright(1)'s KEYS AND MOUSE section name the same
# keys and gestures, each of them shown as man shows the page, and every key the manual's text
# names anywhere (Esc, Enter, Tab, Ctrl+..., Shift+..., Alt+...) is in the table.
#   keys_doc_test.sh MANUAL_MD PAGE
set -uo pipefail
manual=$1
page=$2
status=0
fail() { echo "FAIL: $*"; status=1; }

# The first cell of each row of the table under "## Keys and mouse": the keys in backquotes, or
# else the gesture as written.
table=$(sed -n '/^## Keys and mouse$/,/^## /p' "$manual" | grep '^| ' | tail -n +2 | grep -v '^|---' |
    cut -d'|' -f2 | sed -E 's/^ +//; s/ +$//')
tick='`'
from_manual=$(while IFS= read -r cell; do
    if [[ $cell == *$tick* ]]; then grep -oE "${tick}[^${tick}]+${tick}" <<<"$cell" | tr -d "$tick"
    else echo "$cell"; fi
done <<<"$table" | sort -u)
[ -n "$from_manual" ] || fail "$(basename "$manual") has no table under \"## Keys and mouse\""

# The tag of each .TP entry in the page's KEYS AND MOUSE section, its items split at the commas.
from_page=$(sed -n '/^\.SH "KEYS AND MOUSE"$/,/^\.SH [^"]/{/^\.TP$/{n;p}}' "$page" |
    sed -E 's/^\.BR? //; s/"//g; s/\\-/-/g' | tr ',' '\n' | sed -E 's/^ +//; s/ +$//' | sort -u)
[ -n "$from_page" ] || fail "$(basename "$page") has no KEYS AND MOUSE section"

if [ "$from_manual" != "$from_page" ]; then
    fail "the manual's keys (<) and the page's (>) differ:"
    diff <(echo "$from_manual") <(echo "$from_page")
fi

# As man shows the section, every item stands in it (wide, so that no line breaks one).
shown=$(MANWIDTH=400 LC_ALL=C man -E ascii -l "$page" 2>/dev/null | col -bx |
    sed -n '/^KEYS AND MOUSE$/,/^[A-Z]/p')
while IFS= read -r item; do
    [ -z "$item" ] || grep -qF -- "$item" <<<"$shown" || fail "man does not show \"$item\" in KEYS AND MOUSE"
done <<<"$from_manual"

named=$(grep -v '^| ' "$manual" | grep -oE '\b(Ctrl|Shift|Alt)\+[A-Za-z0-9]+|\b(Esc|Enter|Tab)\b' |
    sort -u)
while IFS= read -r key; do
    grep -qxF -- "$key" <<<"$from_manual" || fail "$(basename "$manual") names $key, not in its table"
done <<<"$named"

[ "$status" -eq 0 ] && echo "PASS: $(basename "$manual") and $(basename "$page") name the same $(wc -l <<<"$from_manual") keys and gestures"
exit "$status"
