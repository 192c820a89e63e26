#pragma once
// The scaler's and the renderer's view of a 32-bit QImage's pixels.

#include <QImage>
#include <cstdint>

#include "capture/halftone_scale.h"

namespace tintwright {

// Read only: a copy still shared with its source is never duplicated by reading it.
inline ConstPixels PixelsOf(const QImage& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), image.bytesPerLine() / 4};
}

inline Pixels TargetOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / 4};
}

}  // namespace tintwright
