#include "capture/view_render.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tintwright {
namespace {

// Each picture pixel takes the copy pixel it lies in; a row the same as the one above is copied.
void Repeat(const ConstPixels& copy, const View& view, const Pixels& picture) {
    const std::int64_t per = kViewUnits >> view.zoom->exponent;
    std::vector<std::ptrdiff_t> columns(static_cast<std::size_t>(picture.width));
    for (int x = 0; x < picture.width; ++x) {
        columns[static_cast<std::size_t>(x)] =
            static_cast<std::ptrdiff_t>((view.left + x * per) / kViewUnits);
    }
    const std::uint32_t* above = nullptr;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* source =
            copy.pixels + ((view.top + y * per) / kViewUnits) * copy.stride;
        std::uint32_t* out = picture.pixels + y * picture.stride;
        if (source == above) {
            std::memcpy(out, out - picture.stride,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(picture.width));
            continue;
        }
        for (std::size_t x = 0; x < columns.size(); ++x) out[x] = source[columns[x]];
        above = source;
    }
}

}  // namespace

void RenderView(const ConstPixels& copy, const View& view, const Pixels& picture) {
    if (copy.pixels == nullptr || picture.pixels == nullptr) return;
    if (!view.zoom) return HalftoneScale(copy, picture);
    if (view.zoom->exponent >= 0) return Repeat(copy, view, picture);
    // The square of copy pixels the picture covers, from the view's top-left (a copy pixel).
    const int shrink = 1 << -view.zoom->exponent;
    const ConstPixels visible{
        copy.pixels + (view.top / kViewUnits) * copy.stride + view.left / kViewUnits,
        picture.width * shrink, picture.height * shrink, copy.stride};
    HalftoneScale(visible, picture);
}

}  // namespace tintwright
