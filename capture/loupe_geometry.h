#pragma once
// The pick overlay's loupe, free of Qt: where it stands beside the pick point and what it shows,
// all in the device pixels of one monitor's overlay. The lens shows a square of copy pixels
// around the pick pixel, each as a square of 2^exponent device pixels (2 to 32 times, 8 to start),
// an odd number of them along each side so that the pick pixel is the middle one; the caption
// (zoom, coordinates, color) runs under the lens.
//
// The loupe goes below and to the right of the pick point, a gap away; along an axis where it
// would leave the overlay it goes to the other side. Where neither side of an axis has room it is
// held inside the overlay along that axis, which the other axis keeps clear of the pick point;
// where neither axis has room it stands beside the pick point on the roomier side, partly off the
// overlay. So it never covers the pick point.

#include "capture/view_geometry.h"

namespace tintwright {

inline constexpr Zoom kLoupeSmallestZoom{1};  // 2 times
inline constexpr Zoom kLoupeStartZoom{3};     // 8 times

// The zoom `notches` steps in (negative: out), held between 2 and 32 times.
Zoom LoupeZoomStepped(Zoom zoom, int notches);

struct LoupeSizes {
    int lens = 0;    // the lens's side at most
    Extent caption;  // the caption's text, its padding included
    int gap = 0;     // between the pick pixel and the loupe, along each axis
};

struct Loupe {
    PixelRect box;      // lens and caption together
    PixelRect lens;     // centred across the box, at its top
    PixelRect caption;  // the box's width, under the lens
    int cells = 0;      // copy pixels along each side of the lens, odd
    int cellSize = 0;   // device pixels along each side of one
    PixelRect pick;     // the pick pixel's square in the lens
};

// `pick` is the pick pixel in the overlay, which is `overlay` large.
Loupe PlaceLoupe(Extent overlay, Pixel pick, Zoom zoom, const LoupeSizes& sizes);

}  // namespace tintwright
