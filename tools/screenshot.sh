#!/usr/bin/env bash
# Photographs the real main window, title bar included, as the README shows it: the built program
# on a private Xvfb display with openbox, captured with ImageMagick's import.
#   tools/screenshot.sh BUILD_DIR [OUT.png]     (default OUT: docs/screenshot.png)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
    [ $# -ge 1 ] || { echo "usage: tools/screenshot.sh BUILD_DIR [OUT.png]" >&2; exit 2; }
    program=$(realpath "$1/app/tintwright")
    out=$(realpath -m "${2:-$here/docs/screenshot.png}")
    [ -x "$program" ] || { echo "screenshot.sh: no program at $program" >&2; exit 1; }
    command -v import >/dev/null || { echo "screenshot.sh: needs ImageMagick (import)" >&2; exit 1; }
    mkdir -p "$(dirname "$out")"
    exec "$here/tests/with_xvfb.sh" --wm --size 800x600 -- "$0" --on-display "$program" "$out"
fi

program=$2
out=$3
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/home" "$scratch/runtime"
HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Tintwright' | head -n1)
# The window manager's frame is the client's parent; its picture holds the title bar as well.
frame=$(xwininfo -children -id "$window" | awk '/Parent window id:/ {print $4}')
# Take pictures until two in a row agree: by then the window has painted itself fully.
previous=
for _ in $(seq 50); do
    current=$(import -window "$frame" rgb:- | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
    sleep 0.1
done
# A palette of 64 colors keeps the file small and the text crisp.
import -window "$frame" -strip +dither -colors 64 "png8:$out"
echo "wrote $out"
