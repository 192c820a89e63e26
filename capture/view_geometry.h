#pragma once
// Where the picture box's view stands in the desktop copy, free of Qt. The picture is the box's
// device pixels, the copy the desktop's device pixels.
//
// The fit view squeezes the whole copy into the whole picture, each axis on its own (so it may be
// stretched): picture pixel x covers [x * copy / box, (x + 1) * copy / box) of the copy, as the
// area-averaging scaler has it. A zoomed view shows 2^exponent picture pixels for one copy pixel
// on both axes (square pixels), from the first power of two above both of the fit view's scales
// up to 32. Below one to one each picture pixel averages a square of copy pixels; from one to one
// on each copy pixel is a square of picture pixels. A zoomed view never leaves the copy.
//
// A zoomed view's top-left is kept in 1/32 of a copy pixel, a picture pixel at the largest zoom,
// so that it is always a whole number: at one to one and above it falls on a picture pixel's edge
// (no picture pixel straddles two copy pixels), below on a copy pixel's edge (each picture pixel
// averages whole copy pixels).

#include <cstdint>
#include <optional>
#include <vector>

namespace tintwright {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

struct Pixel {
    int x = 0;
    int y = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// 2^exponent picture pixels for one copy pixel, along each axis.
struct Zoom {
    int exponent = 0;
    friend bool operator==(Zoom, Zoom) = default;
};

inline constexpr int kLargestZoomExponent = 5;  // 32 picture pixels a copy pixel
inline constexpr int kGridZoomExponent = 3;     // from 8 times on a grid separates copy pixels
// The pick point's mark rings its pixel this many picture pixels deep; a view scrolled to show
// the pixel shows the rings too.
inline constexpr int kPickOutline = 2;
// A view's top-left is counted in these parts of a copy pixel: the largest zoom's picture pixel,
// so that a view at any step starts on a whole part.
inline constexpr std::int64_t kViewUnits = std::int64_t{1} << kLargestZoomExponent;

struct Frame {
    Extent copy;  // the desktop copy
    Extent box;   // the picture, in device pixels
};

struct View {
    std::optional<Zoom> zoom;  // none: the fit view
    // The view's top-left in the copy, in kViewUnits of a copy pixel; 0 in the fit view.
    std::int64_t left = 0;
    std::int64_t top = 0;
    friend bool operator==(const View&, const View&) = default;
};

// A pixel as a view shows it: in an averaged view a picture pixel, from one to one a copy pixel.
struct ShownPixel {
    PixelRect inPicture;          // when zoomed it may reach past the picture's edges
    std::optional<Pixel> ofCopy;  // from one to one: the copy pixel shown
};

// Shift with an arrow moves the pick point this many times as far.
inline constexpr int kShiftSteps = 10;

// Arrow-key steps, in units of what is shown.
struct Steps {
    int right = 0;
    int down = 0;
};

struct MovedPick {
    View view;
    Point pick;  // in the copy: the centre of the pixel now picked
};

// Copy-pixel edges in picture pixels, where the grid is drawn (none below 8 times).
struct Grid {
    std::vector<int> across;  // columns
    std::vector<int> down;    // rows
};

// The box's device pixels at a device pixel ratio, each side rounded to the nearest.
Extent BoxInDevicePixels(Extent box, double devicePixelRatio);
Point Centre(Extent extent);

// The zoom steps: none when the copy is too small to zoom into at all.
std::optional<Zoom> SmallestZoom(const Frame& frame);
// One step in (the fit view goes to the smallest zoom; the largest stays), one step out (the
// smallest goes to the fit view, which stays).
std::optional<Zoom> ZoomedIn(const Frame& frame, std::optional<Zoom> zoom);
std::optional<Zoom> ZoomedOut(const Frame& frame, std::optional<Zoom> zoom);

// The view at `zoom` in which the copy pixel under `inCopy` lies under `inPicture`, as near as
// the copy's edges allow.
View ViewAbout(const Frame& frame, std::optional<Zoom> zoom, Point inCopy, Point inPicture);

Point CopyPointAt(const Frame& frame, const View& view, Point inPicture);
Point PicturePointOf(const Frame& frame, const View& view, Point inCopy);
ShownPixel PixelShownAt(const View& view, Point inPicture);
// The centre of a shown pixel, in the copy.
Point CentreInCopy(const Frame& frame, const View& view, const ShownPixel& shown);

// The pick point moved by `steps` units of what is shown, held within the copy (the fit view:
// within the picture), the view scrolled as PickInSight does. With no pick point it starts at
// the view's centre, not moved.
MovedPick PickMoved(const Frame& frame, const View& view, std::optional<Point> pick, Steps steps);

// The view scrolled just enough to show the pixel of `pick` (in the copy) whole, and its mark's
// rings around it, as far as the copy's edges allow; the fit view stays.
View PickInSight(const Frame& frame, const View& view, Point pick);

// The view for a box of other device pixels (the window on a screen of another scale): a zoomed
// view keeps its zoom (at least the smallest there is now) and the copy pixel at its centre.
View ViewForBox(const Frame& before, const View& view, const Frame& now);

Grid GridOf(const Frame& frame, const View& view);

}  // namespace tintwright
