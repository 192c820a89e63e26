// RGB to the derived models. Operands are widened to double, each formula is evaluated there in
// the order written, and its result is rounded to the nearest single.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/conversions.h"
#include "engine/number_text.h"
#include "engine/widened.h"

namespace tintwright {

using widened::D;

Cmy RgbToCmy(const ColorTriple& rgb) {
    return {ToSingle(1.0 - D(rgb.r)), ToSingle(1.0 - D(rgb.g)), ToSingle(1.0 - D(rgb.b))};
}

Hsv RgbToHsv(const ColorTriple& rgb) {
    const float r = rgb.r;
    const float g = rgb.g;
    const float b = rgb.b;
    float m = r;
    if (g < m) m = g;
    if (b < m) m = b;

    enum class Lead { R, G, B };
    float v = r;
    Lead lead = Lead::R;
    if (g > r) {
        v = g;
        lead = Lead::G;
    }
    if (b > v) {
        v = b;
        lead = Lead::B;
    }

    const float d = ToSingle(D(v) - D(m));
    const float s = v == 0.0f ? 0.0f : ToSingle(D(d) / D(v));
    if (v == 0.0f || d == 0.0f) return {-1.0f, s, v};

    float h = 0.0f;
    switch (lead) {
        case Lead::R:
            h = ToSingle((D(g) - D(b)) * 60.0 / D(d));
            break;
        case Lead::G:
            h = ToSingle(((D(b) - D(r)) / D(d) + 2.0) * 60.0);
            break;
        case Lead::B:
            h = ToSingle(((D(r) - D(g)) / D(d) + 4.0) * 60.0);
            break;
    }
    if (h < 0.0f) h = ToSingle(D(h) + 360.0);
    return {h, s, v};
}

Cmyk CmyToCmyk(const Cmy& cmy) {
    float k = cmy.c;
    if (cmy.m < k) k = cmy.m;
    if (cmy.y < k) k = cmy.y;
    return {ToSingle(D(cmy.c) - D(k)), ToSingle(D(cmy.m) - D(k)), ToSingle(D(cmy.y) - D(k)), k};
}

Yiq RgbToYiq(const ColorTriple& rgb) {
    const double r = D(rgb.r);
    const double g = D(rgb.g);
    const double b = D(rgb.b);
    return {
        ToSingle((D(0.587f) * g + D(0.299f) * r) + D(0.114f) * b),
        ToSingle((D(0.596f) * r - D(0.275f) * g) - D(0.321f) * b),
        ToSingle((D(0.212f) * r - D(0.528f) * g) + D(0.311f) * b),
    };
}

Yuv RgbToYuv(float r, float b, float yiqY) {
    return {yiqY, ToSingle(D(b) - D(yiqY)), ToSingle(D(r) - D(yiqY))};
}

std::string RgbToHtml(const ColorTriple& rgb) {
    // Each byte's two hexadecimal digits, made in place: the refresh writes this text every time
    // it runs.
    std::array<char, 7> text{'#'};
    char* next = text.data() + 1;
    for (const float unit : {rgb.r, rgb.g, rgb.b})
        next = WriteTwoHexDigits(UnitToHexByte(unit), next);
    return std::string(text.data(), next);
}

}  // namespace tintwright
