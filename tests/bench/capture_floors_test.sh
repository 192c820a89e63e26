#!/usr/bin/env bash
# One round of the grab's benchmark prints both floors of the hide and show, two bare Qt windows
# and two bare xcb windows, each with a figure, and the benchmarks page gives both. Figures are
# not judged here: they belong on the page, measured, never asserted.
#   capture_floors_test.sh BENCH BENCHMARKS_MD   (on a display with a window manager)
. "$(dirname "$0")/bench_once.sh" "$@"
for floor in "two bare Qt windows hidden and shown" "two bare xcb windows hidden and shown"; do
    prints "^  $floor +[0-9]+\.[0-9]+ ms$" "\"$floor\""
done
for floor in "two bare Qt windows" "two bare xcb windows"; do
    gives "$floor"
done
[ "$status" -eq 0 ] && echo "PASS: both floors printed and given" || echo "$output"
exit "$status"
