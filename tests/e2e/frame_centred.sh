# shellcheck shell=bash
# Sourced by the end-to-end scripts: frame_centred WINDOW succeeds when the window manager's
# frame around WINDOW (its _NET_FRAME_EXTENTS around the client area) is centred on the screen,
# to the pixel that halving an odd difference leaves open. With no frame it fails, so that a
# test under a window manager cannot pass by centring the client area alone.
frame_centred() {
    local left right top bottom x y w h sw sh
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        awk -F' = ' 'NF == 2 {gsub(/,/, "", $2); print $2}')
    [ -n "$top" ] && [ "$top" -gt 0 ] || return 1
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4}
        /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    local dx=$((x - left - (sw - w - left - right) / 2)) dy=$((y - top - (sh - h - top - bottom) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
