#!/usr/bin/env bash
# One round of the pick's benchmark prints the command's time beside its floor, the click's time
# beside one frame, and the loupe's repaints, each with its figures, and the benchmarks page gives
# them. Figures are not judged here: they belong on the page, measured, never asserted.
#   pick_floors_test.sh BENCH BENCHMARKS_MD   (on a display with a window manager)
. "$(dirname "$0")/bench_once.sh" "$@"
figure='[0-9]+\.[0-9]+'
spread="+$figure ms +$figure +$figure"  # the median, the least and the most
for line in "floor: bare Qt copy, a window a monitor shown $spread$" \
    "tintwright --pick to the frozen desktop shown $spread +$figure x the floor" \
    "the click to the line printed $spread +beside one frame $figure ms$" \
    "[0-9]+ moves reached the overlay, [0-9]+ repaints: $figure a frame, at most [0-9]+ in one" \
    "the last position shown $figure ms after the last move +beside one frame $figure ms$"; do
    prints "^ +$line" "line like \"$line\""
done
for given in "bench/pick/pick_bench.sh" "floor: bare Qt copy, a window a monitor shown" \
    "the click to the line printed"; do
    gives "$given"
done
[ "$status" -eq 0 ] && echo "PASS: the pick's figures printed beside their floors and given" ||
    echo "$output"
exit "$status"
