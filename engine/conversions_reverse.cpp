// The derived models back to RGB, with the same evaluation rules as the forward conversions.

#include <cstdint>

#include "engine/conversions.h"
#include "engine/number_text.h"
#include "engine/widened.h"

namespace tintwright {

using widened::D;

ColorTriple CmyToRgb(const Cmy& cmy) {
    return {ToSingle(1.0 - D(cmy.c)), ToSingle(1.0 - D(cmy.m)), ToSingle(1.0 - D(cmy.y))};
}

Cmy CmykToCmy(const Cmyk& cmyk) {
    return {ToSingle(D(cmyk.c) + D(cmyk.k)), ToSingle(D(cmyk.m) + D(cmyk.k)),
            ToSingle(D(cmyk.y) + D(cmyk.k))};
}

ColorTriple HsvToRgb(const Hsv& hsv) {
    float h = hsv.h;
    const float s = hsv.s;
    const float v = hsv.v;
    if (s == 0.0f && h == -1.0f) return {v, v, v};
    if (h >= 360.0f) h = ToSingle(D(h) - 360.0);

    // A sector that does not fit 16 bits has no fraction to form p, q and t from; it is as far
    // outside 0-5 as any other: black.
    const double quotient = D(h) / 60.0;
    if (!(quotient > -32769.0 && quotient < 32768.0)) return {0.0f, 0.0f, 0.0f};
    const std::int16_t sector = TruncateToInt16(quotient);

    // p, q and t are formed before the sector chooses among them, so one that leaves the single
    // range is an overflow even where the sector then gives black.
    const float f = ToSingle(D(ToSingle(quotient)) - sector);
    const float p = ToSingle(D(v) * (1.0 - D(s)));
    const float q = ToSingle(D(v) * (1.0 - D(s) * D(f)));
    const float t = ToSingle(D(v) * (1.0 - D(s) * (1.0 - D(f))));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        case 5:
            return {v, p, q};
        default:
            return {0.0f, 0.0f, 0.0f};
    }
}

ColorTriple YiqToRgb(const Yiq& yiq) {
    const double y = D(yiq.y);
    const double i = D(yiq.i);
    const double q = D(yiq.q);
    return {
        ToSingle((D(0.9548491f) * i + D(1.003089f) * y) + D(0.6178597f) * q),
        ToSingle((D(-0.2707062f) * i + D(0.996776f) * y) + D(-0.6447883f) * q),
        ToSingle((D(-1.110485f) * i + D(1.008498f) * y) + D(1.699568f) * q),
    };
}

ColorTriple YuvToRgb(const Yuv& yuv) {
    const float r = ToSingle(D(yuv.y) + D(yuv.v));
    const float b = ToSingle(D(yuv.y) + D(yuv.u));
    const float g = ToSingle((D(yuv.y) - D(0.299f) * D(r) - D(0.114f) * D(b)) / D(0.587f));
    return {r, g, b};
}

}  // namespace tintwright
