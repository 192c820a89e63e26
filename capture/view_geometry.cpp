#include "capture/view_geometry.h"

#include <algorithm>
#include <cmath>

namespace tintwright {
namespace {

// Far below any desktop's fit view: 2^-30 would fit a copy a billion pixels wide.
constexpr int kLeastExponent = -30;

// The parts of a copy pixel that one picture pixel spans.
std::int64_t UnitsPerPicturePixel(Zoom zoom) {
    return zoom.exponent >= 0 ? kViewUnits >> zoom.exponent : kViewUnits << -zoom.exponent;
}

// What a view's top-left is a multiple of: a picture pixel from one to one, a copy pixel below.
std::int64_t OriginGrid(Zoom zoom) { return std::min(UnitsPerPicturePixel(zoom), kViewUnits); }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t Floor(double value) { return static_cast<std::int64_t>(std::floor(value)); }

// One axis of a frame: the copy's length and the picture's.
struct Axis {
    int copy;
    int box;
};

Axis Across(const Frame& frame) { return {frame.copy.width, frame.box.width}; }
Axis Down(const Frame& frame) { return {frame.copy.height, frame.box.height}; }

// Whether `zoom` shows less than the whole copy along the axis: 2^exponent * copy > box.
bool ShowsLess(Zoom zoom, Axis axis) {
    return zoom.exponent >= 0 ? (std::int64_t{axis.copy} << zoom.exponent) > axis.box
                              : axis.copy > (std::int64_t{axis.box} << -zoom.exponent);
}

bool Zoomable(Zoom zoom, const Frame& frame) {
    return ShowsLess(zoom, Across(frame)) && ShowsLess(zoom, Down(frame));
}

std::int64_t Clamped(Zoom zoom, Axis axis, std::int64_t origin) {
    const std::int64_t last = axis.copy * kViewUnits - axis.box * UnitsPerPicturePixel(zoom);
    return std::clamp<std::int64_t>(origin, 0, last);
}

// The origin that puts the copy pixel under `inCopy` (for an averaged view: under the point) at
// `inPicture`: the picture pixel there starts on the cell of the origin grid that holds it.
std::int64_t OriginAbout(Zoom zoom, Axis axis, double inCopy, double inPicture) {
    const std::int64_t per = UnitsPerPicturePixel(zoom);
    const std::int64_t grid = OriginGrid(zoom);
    const std::int64_t cells = Floor(inCopy * static_cast<double>(kViewUnits / grid)) -
                               Floor(inPicture * static_cast<double>(per / grid));
    return Clamped(zoom, axis, cells * grid);
}

double CopyAt(const std::optional<Zoom>& zoom, Axis axis, std::int64_t origin, double inPicture) {
    if (!zoom) return inPicture * axis.copy / axis.box;
    return (static_cast<double>(origin) +
            inPicture * static_cast<double>(UnitsPerPicturePixel(*zoom))) /
           static_cast<double>(kViewUnits);
}

double PictureAt(const std::optional<Zoom>& zoom, Axis axis, std::int64_t origin, double inCopy) {
    if (!zoom) return inCopy * axis.box / axis.copy;
    return (inCopy * static_cast<double>(kViewUnits) - static_cast<double>(origin)) /
           static_cast<double>(UnitsPerPicturePixel(*zoom));
}

// The shown pixel along one axis: where it starts in the picture, its length, and from one to
// one the copy pixel.
struct AxisPixel {
    int start;
    int length;
    std::optional<int> copy;
};

AxisPixel ShownAt(const std::optional<Zoom>& zoom, std::int64_t origin, double inPicture) {
    const std::int64_t at = Floor(inPicture);
    if (!zoom || zoom->exponent < 0) return {static_cast<int>(at), 1, std::nullopt};
    const std::int64_t per = UnitsPerPicturePixel(*zoom);
    const std::int64_t pixel = FloorDiv(origin + at * per, kViewUnits);
    return {static_cast<int>((pixel * kViewUnits - origin) / per), 1 << zoom->exponent,
            static_cast<int>(pixel)};
}

double CentreAt(const std::optional<Zoom>& zoom, Axis axis, std::int64_t origin,
                const AxisPixel& shown) {
    if (shown.copy) return *shown.copy + 0.5;
    return CopyAt(zoom, axis, origin, shown.start + 0.5);
}

// The origin moved just enough to show [start, start + length) of the picture whole, with the
// mark's rings on either side.
std::int64_t Scrolled(Zoom zoom, Axis axis, std::int64_t origin, const AxisPixel& shown) {
    const std::int64_t per = UnitsPerPicturePixel(zoom);
    const int first = shown.start - kPickOutline;
    if (first < 0) return Clamped(zoom, axis, origin + first * per);
    const int beyond = shown.start + shown.length + kPickOutline - axis.box;
    if (beyond > 0) return Clamped(zoom, axis, origin + beyond * per);
    return origin;
}

// One axis of a pick point moved by `steps`: by picture pixels in the fit view, within the
// picture; when zoomed by what is shown (a copy pixel, or the square an averaged pixel covers),
// within the copy. Answers the copy point the move aims at.
double MovedAlong(const std::optional<Zoom>& zoom, Axis axis, std::int64_t origin, double pick,
                  int steps) {
    if (!zoom) {
        const std::int64_t at = Floor(PictureAt(zoom, axis, origin, pick)) + steps;
        const auto held = std::clamp<std::int64_t>(at, 0, axis.box - 1);
        return CopyAt(zoom, axis, origin, static_cast<double>(held) + 0.5);
    }
    const std::int64_t unit = zoom->exponent >= 0 ? 1 : std::int64_t{1} << -zoom->exponent;
    const std::int64_t pixel = Floor(pick) + steps * unit;
    return static_cast<double>(std::clamp<std::int64_t>(pixel, 0, axis.copy - 1)) + 0.5;
}

std::vector<int> GridLines(Zoom zoom, Axis axis, std::int64_t origin) {
    std::vector<int> lines;
    if (zoom.exponent < kGridZoomExponent) return lines;
    const std::int64_t per = UnitsPerPicturePixel(zoom);
    const int size = 1 << zoom.exponent;
    // The first copy-pixel edge at or right of the picture's first pixel.
    const std::int64_t first = FloorDiv(origin + kViewUnits - 1, kViewUnits) * kViewUnits;
    for (auto at = static_cast<int>((first - origin) / per); at < axis.box; at += size) {
        lines.push_back(at);
    }
    return lines;
}

}  // namespace

Extent BoxInDevicePixels(Extent box, double devicePixelRatio) {
    return {static_cast<int>(std::lround(box.width * devicePixelRatio)),
            static_cast<int>(std::lround(box.height * devicePixelRatio))};
}

Point Centre(Extent extent) { return {extent.width / 2.0, extent.height / 2.0}; }

std::optional<Zoom> SmallestZoom(const Frame& frame) {
    if (frame.box.width <= 0 || frame.box.height <= 0) return std::nullopt;
    Zoom zoom{kLargestZoomExponent};
    if (!Zoomable(zoom, frame)) return std::nullopt;
    while (zoom.exponent > kLeastExponent && Zoomable(Zoom{zoom.exponent - 1}, frame)) {
        --zoom.exponent;
    }
    return zoom;
}

std::optional<Zoom> ZoomedIn(const Frame& frame, std::optional<Zoom> zoom) {
    if (!zoom) return SmallestZoom(frame);
    return Zoom{std::min(zoom->exponent + 1, kLargestZoomExponent)};
}

std::optional<Zoom> ZoomedOut(const Frame& frame, std::optional<Zoom> zoom) {
    const std::optional<Zoom> smallest = SmallestZoom(frame);
    if (!zoom || !smallest || zoom->exponent <= smallest->exponent) return std::nullopt;
    return Zoom{zoom->exponent - 1};
}

View ViewAbout(const Frame& frame, std::optional<Zoom> zoom, Point inCopy, Point inPicture) {
    if (!zoom) return {};
    return {zoom, OriginAbout(*zoom, Across(frame), inCopy.x, inPicture.x),
            OriginAbout(*zoom, Down(frame), inCopy.y, inPicture.y)};
}

Point CopyPointAt(const Frame& frame, const View& view, Point inPicture) {
    return {CopyAt(view.zoom, Across(frame), view.left, inPicture.x),
            CopyAt(view.zoom, Down(frame), view.top, inPicture.y)};
}

Point PicturePointOf(const Frame& frame, const View& view, Point inCopy) {
    return {PictureAt(view.zoom, Across(frame), view.left, inCopy.x),
            PictureAt(view.zoom, Down(frame), view.top, inCopy.y)};
}

ShownPixel PixelShownAt(const View& view, Point inPicture) {
    const AxisPixel x = ShownAt(view.zoom, view.left, inPicture.x);
    const AxisPixel y = ShownAt(view.zoom, view.top, inPicture.y);
    ShownPixel shown{{x.start, y.start, x.length, y.length}, std::nullopt};
    if (x.copy && y.copy) shown.ofCopy = Pixel{*x.copy, *y.copy};
    return shown;
}

Point CentreInCopy(const Frame& frame, const View& view, const ShownPixel& shown) {
    const PixelRect& at = shown.inPicture;
    const auto copyX = shown.ofCopy ? std::optional<int>(shown.ofCopy->x) : std::nullopt;
    const auto copyY = shown.ofCopy ? std::optional<int>(shown.ofCopy->y) : std::nullopt;
    return {CentreAt(view.zoom, Across(frame), view.left, {at.left, at.width, copyX}),
            CentreAt(view.zoom, Down(frame), view.top, {at.top, at.height, copyY})};
}

MovedPick PickMoved(const Frame& frame, const View& view, std::optional<Point> pick, Steps steps) {
    if (!pick) {
        const ShownPixel centre = PixelShownAt(view, Centre(frame.box));
        return {view, CentreInCopy(frame, view, centre)};
    }
    const Point aim = {MovedAlong(view.zoom, Across(frame), view.left, pick->x, steps.right),
                       MovedAlong(view.zoom, Down(frame), view.top, pick->y, steps.down)};
    const View moved = PickInSight(frame, view, aim);
    const ShownPixel shown = PixelShownAt(moved, PicturePointOf(frame, moved, aim));
    return {moved, CentreInCopy(frame, moved, shown)};
}

View PickInSight(const Frame& frame, const View& view, Point pick) {
    if (!view.zoom) return view;
    const Point at = PicturePointOf(frame, view, pick);
    return {view.zoom,
            Scrolled(*view.zoom, Across(frame), view.left, ShownAt(view.zoom, view.left, at.x)),
            Scrolled(*view.zoom, Down(frame), view.top, ShownAt(view.zoom, view.top, at.y))};
}

View ViewForBox(const Frame& before, const View& view, const Frame& now) {
    const std::optional<Zoom> smallest = SmallestZoom(now);
    if (!view.zoom || !smallest) return {};
    const Zoom zoom{std::max(view.zoom->exponent, smallest->exponent)};
    return ViewAbout(now, zoom, CopyPointAt(before, view, Centre(before.box)), Centre(now.box));
}

Grid GridOf(const Frame& frame, const View& view) {
    if (!view.zoom) return {};
    return {GridLines(*view.zoom, Across(frame), view.left),
            GridLines(*view.zoom, Down(frame), view.top)};
}

}  // namespace tintwright
