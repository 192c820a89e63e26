#pragma once
// The picture an averaged copy of a known screen must give, worked out here from the definition
// of the averaging, independently of the scaler: target pixel (x, y) of W x H covers
// [x*sw/W, (x+1)*sw/W) x [y*sh/H, (y+1)*sh/H) of the sw x sh screen, and each channel is the
// average of the screen's weighted by the area shared, rounded to the nearest byte, halves to
// even. Lengths are counted in 1/W and 1/H of a screen pixel, so everything is exact.

#include <QImage>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace tintwright::testing {

inline std::uint32_t RoundHalfEven(std::uint64_t sum, std::uint64_t divisor) {
    const std::uint64_t q = sum / divisor;
    const std::uint64_t rest2 = 2 * (sum % divisor);
    return static_cast<std::uint32_t>(rest2 > divisor || (rest2 == divisor && q % 2 == 1) ? q + 1
                                                                                          : q);
}

// The length of [i, i+1) in source units that target pixel t covers, in 1/target units.
inline std::int64_t Shared(std::int64_t i, std::int64_t t, std::int64_t source,
                           std::int64_t target) {
    const std::int64_t lo = std::max(i * target, t * source);
    const std::int64_t hi = std::min((i + 1) * target, (t + 1) * source);
    return hi > lo ? hi - lo : 0;
}

inline QImage AreaAverage(const std::function<QRgb(int, int)>& screen, QSize source, QSize target) {
    QImage picture(target, QImage::Format_RGB32);
    const std::int64_t sw = source.width(), sh = source.height();
    const std::int64_t tw = target.width(), th = target.height();
    for (std::int64_t y = 0; y < th; ++y) {
        for (std::int64_t x = 0; x < tw; ++x) {
            std::uint64_t r = 0, g = 0, b = 0;
            for (std::int64_t j = y * sh / th; j < sh && j * th < (y + 1) * sh; ++j) {
                for (std::int64_t i = x * sw / tw; i < sw && i * tw < (x + 1) * sw; ++i) {
                    const auto w =
                        static_cast<std::uint64_t>(Shared(i, x, sw, tw) * Shared(j, y, sh, th));
                    const QRgb c = screen(static_cast<int>(i), static_cast<int>(j));
                    r += w * qRed(c);
                    g += w * qGreen(c);
                    b += w * qBlue(c);
                }
            }
            const auto all = static_cast<std::uint64_t>(sw * sh);
            picture.setPixel(static_cast<int>(x), static_cast<int>(y),
                             qRgb(static_cast<int>(RoundHalfEven(r, all)),
                                  static_cast<int>(RoundHalfEven(g, all)),
                                  static_cast<int>(RoundHalfEven(b, all))));
        }
    }
    return picture;
}

}  // namespace tintwright::testing
