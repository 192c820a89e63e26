#!/usr/bin/env bash
# pick_bench at every size it is measured at, each on an Xvfb of its own with a window manager:
# 1920 x 1080, 3840 x 2160, and two monitors of 1920 x 1080 side by side.
#   bench/pick/pick_bench.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench="${1:?usage: pick_bench.sh BUILD_DIR [ROUNDS]}/bench/pick/pick_bench"
rounds=${2:-15}
for display in "--size 1920x1080" "--size 3840x2160" \
    "--size 3840x1080 --monitor A=1920x1080+0+0 --monitor B=1920x1080+1920+0"; do
    # shellcheck disable=SC2086 # the options are words
    "$here/../../tests/with_xvfb.sh" --wm $display -- "$bench" "$rounds"
done
