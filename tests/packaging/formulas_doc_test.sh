#!/usr/bin/env bash
# The formulas page and tintwright(1), as man shows it, both state the formulas the panels use: the YIQ
# matrix with its Q row and its inverse, YUV's plain differences, CMY, CMYK without a division
# by 1 - K, the undefined hue, the HTML bytes and the Decimal texts' truncation beside the style
# switch's rounding.
#   formulas_doc_test.sh FORMULAS_MD PAGE
set -uo pipefail
doc=$1
page=$2

formulas=(
    "C = 1 - R, M = 1 - G, Y = 1 - B"
    "R = 1 - C, G = 1 - M, B = 1 - Y"
    "K = min(C, M, Y) of CMY; the panel shows C - K, M - K, Y - K"
    "not divided by 1 - K"
    "S = (V - m) / V, or 0 where V = 0"
    "H = 60 * (G - B) / (V - m) where R is largest"
    "H = -1 (undefined) where V = m or V = 0"
    "Y = 0.299 * R + 0.587 * G + 0.114 * B"
    "I = 0.596 * R - 0.275 * G - 0.321 * B"
    "Q = 0.212 * R - 0.528 * G + 0.311 * B"
    "white has Q = -0.005"
    "R = 1.003089 * Y + 0.9548491 * I + 0.6178597 * Q"
    "G = 0.996776 * Y - 0.2707062 * I - 0.6447883 * Q"
    "B = 1.008498 * Y - 1.110485 * I + 1.699568 * Q"
    "U = B - Y, V = R - Y: plain differences"
    "R = Y + V, B = Y + U"
    "G = (Y - 0.299 * R - 0.114 * B) / 0.587"
    "the byte round(255 * channel), halves to even, limited to 0-255"
    "Decimal: trunc(255 * value), toward zero"
    "round(255 * value), halves to even: 0.5 becomes \"128.0\""
)

shown=$(MANWIDTH=80 LC_ALL=C man -E ascii -l "$page" 2>/dev/null | col -bx)
[ -n "$shown" ] || { echo "FAIL: man shows nothing of $page"; exit 1; }
status=0
for formula in "${formulas[@]}"; do
    grep -qF -- "$formula" "$doc" || { echo "FAIL: $(basename "$doc") lacks: $formula"; status=1; }
    grep -qF -- "$formula" <<<"$shown" || { echo "FAIL: $(basename "$page") lacks: $formula"; status=1; }
done
[ "$status" -eq 0 ] && echo "PASS: $(basename "$doc") and $(basename "$page") hold the ${#formulas[@]} formulas"
exit "$status"
