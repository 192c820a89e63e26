#include "capture/loupe_geometry.h"

#include <algorithm>
#include <optional>

namespace tintwright {
namespace {

// Where a box of `length` starts along one axis, after the pick pixel or before it, a gap away;
// nothing when the overlay has room on neither side.
std::optional<int> Beside(int pick, int length, int gap, int overlay) {
    const int after = pick + 1 + gap;
    if (after + length <= overlay) return after;
    const int before = pick - gap - length;
    if (before >= 0) return before;
    return std::nullopt;
}

// The place after the pick pixel, moved back inside the overlay as far as the box allows.
int Held(int pick, int length, int gap, int overlay) {
    return std::clamp(pick + 1 + gap, 0, std::max(0, overlay - length));
}

// Beside the pick pixel on the side with more room, inside the overlay or not.
int Roomier(int pick, int length, int gap, int overlay) {
    const int roomAfter = overlay - (pick + 1);
    return roomAfter >= pick ? pick + 1 + gap : pick - gap - length;
}

}  // namespace

Zoom LoupeZoomStepped(Zoom zoom, int notches) {
    return {std::clamp(zoom.exponent + notches, kLoupeSmallestZoom.exponent, kLargestZoomExponent)};
}

Loupe PlaceLoupe(Extent overlay, Pixel pick, Zoom zoom, const LoupeSizes& sizes) {
    Loupe loupe;
    loupe.cellSize = 1 << zoom.exponent;
    const int fit = std::max(1, sizes.lens / loupe.cellSize);
    loupe.cells = fit % 2 == 1 ? fit : fit - 1;
    const int lens = loupe.cells * loupe.cellSize;
    const int width = std::max(lens, sizes.caption.width);
    const int height = lens + sizes.caption.height;

    const std::optional<int> left = Beside(pick.x, width, sizes.gap, overlay.width);
    const std::optional<int> top = Beside(pick.y, height, sizes.gap, overlay.height);
    int x = 0;
    int y = 0;
    if (left || top) {
        x = left ? *left : Held(pick.x, width, sizes.gap, overlay.width);
        y = top ? *top : Held(pick.y, height, sizes.gap, overlay.height);
    } else {
        x = Roomier(pick.x, width, sizes.gap, overlay.width);
        y = Held(pick.y, height, sizes.gap, overlay.height);
    }
    loupe.box = {x, y, width, height};
    loupe.lens = {x + (width - lens) / 2, y, lens, lens};
    loupe.caption = {x, y + lens, width, sizes.caption.height};
    const int middle = loupe.cells / 2 * loupe.cellSize;
    loupe.pick = {loupe.lens.left + middle, loupe.lens.top + middle, loupe.cellSize,
                  loupe.cellSize};
    return loupe;
}

}  // namespace tintwright
