#!/bin/bash
# The manual page, the bash completion and --help of the built tintwright-convert name the same
# options and panels and the same version, and the manual page reads without a warning.
# Arguments: the program, the built manual page, the completion script.
set -u
convert=$1
page=$2
completion=$3
failures=0

same() {  # what, then the two lists to compare, one item a line
    if [ -z "$2" ] || [ "$(sort <<<"$2")" != "$(sort <<<"$3")" ]; then
        echo "$1 differ (or are empty):"
        diff <(sort <<<"$2") <(sort <<<"$3")
        failures=$((failures + 1))
    fi
}

help=$("$convert" --help) || { echo "--help failed"; exit 1; }
# Option lines are indented by two spaces: "  -h, --help     show this text".
help_options=$(sed -nE 's/^  (-[^ ]*(, -[^ ]*)*)  .*/\1/p' <<<"$help" | tr -d ',' | tr ' ' '\n')
# The panels' lines: "  rgb R G B, hsv H S V, ...", as many as the list fills.
help_panels=$(grep -E '^  [a-z]+ [A-Z]' <<<"$help" | tr ',' '\n' | awk 'NF { print $1 }')

# The tag lines of the OPTIONS section: ".BR \-h ", " \-\-help".
page_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$page" |
    sed -E 's/^\.BR? //; s/\\//g; s/[",]//g' | tr ' ' '\n' | grep -- '^-')
page_panels=$(sed -nE 's/^\\fB([a-z]+)\\fP [A-Z].*/\1/p' "$page")

complete_word() {  # what the completion offers for a first word
    bash -c 'source "$1"; COMP_WORDS=(tintwright-convert "$2"); COMP_CWORD=1
             _tintwright_convert; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$1"
}

same "options of --help and the manual page" "$help_options" "$page_options"
same "options of --help and the completion" "$help_options" "$(complete_word -)"
same "panels of --help and the manual page" "$help_panels" "$page_panels"
same "panels of --help and the completion" "$help_panels" "$(complete_word '')"
same "versions of --version and the manual page" "$("$convert" --version)" \
    "$(sed -nE 's/^\.TH .* "tintwright ([^"]*)" .*/tintwright-convert \1/p' "$page")"

warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ $? -ne 0 ] || [ -n "$warnings" ]; then
    echo "man reports on $page: $warnings"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
