// Singles taken from the input bytes, any bit pattern, through every conversion both ways and
// every text form. Overflow is the one error the engine may report; anything else escaping is a
// fault.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/color_slots.h"
#include "engine/conversions.h"
#include "engine/number_text.h"
#include "fuzz/fuzz_check.h"

namespace tintwright::fuzz {
namespace {

bool Finite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

bool IsUpperHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); }

// Runs one conversion; an overflow is the expected way for it to refuse its input.
template <typename F>
void Try(F convert) {
    try {
        convert();
    } catch (const OverflowError&) {
    }
}

void CheckForward(const ColorTriple& rgb) {
    const bool finite = Finite({rgb.r, rgb.g, rgb.b});

    const std::string html = RgbToHtml(rgb);
    Check(html.size() == 7 && html[0] == '#', "the HTML text is not # and six digits");
    for (std::size_t i = 1; i < html.size(); ++i) Check(IsUpperHex(html[i]), "not a hex digit");
    const PackedColor packed = PackColor(rgb);
    Check(packed >= 0 && packed <= 0xFFFFFF, "a packed color leaves its three bytes");
    Check(PackColor(UnpackColor(packed)) == packed, "a packed color does not come back");
    Check(html == RgbToHtml(UnpackColor(packed)), "the swatch and the HTML text disagree");

    Try([&] {
        const Cmy cmy = RgbToCmy(rgb);
        const Cmyk cmyk = CmyToCmyk(cmy);
        if (finite) Check(Finite({cmyk.c, cmyk.m, cmyk.y, cmyk.k}), "CMYK not finite");
        if (finite) Check(cmyk.c >= 0 && cmyk.m >= 0 && cmyk.y >= 0, "CMYK below K");
        CmyToRgb(CmykToCmy(cmyk));
    });
    Try([&] {
        const Hsv hsv = RgbToHsv(rgb);
        if (finite) {
            Check(Finite({hsv.h, hsv.s, hsv.v}), "HSV not finite");
            Check(hsv.h == -1.0f || (hsv.h >= 0.0f && hsv.h <= 360.0f), "hue out of its range");
        }
        HsvToRgb(hsv);
    });
    Try([&] {
        const Yiq yiq = RgbToYiq(rgb);
        const Yuv yuv = RgbToYuv(rgb.r, rgb.b, yiq.y);
        if (finite) Check(Finite({yiq.y, yiq.i, yiq.q, yuv.u, yuv.v}), "YIQ or YUV not finite");
        YiqToRgb(yiq);
        YuvToRgb(yuv);
    });
}

void CheckReverse(float a, float b, float c, float d) {
    const bool finite = Finite({a, b, c, d});
    const auto check = [&](const ColorTriple& rgb) {
        if (finite) Check(Finite({rgb.r, rgb.g, rgb.b}), "a reverse result is not finite");
    };
    Try([&] {
        const ColorTriple rgb = HsvToRgb({a, b, c});
        check(rgb);
        if (finite && a == -1.0f && b == 0.0f)
            Check(rgb == ColorTriple{c, c, c}, "gray test failed");
    });
    Try([&] { check(YiqToRgb({a, b, c})); });
    Try([&] { check(YuvToRgb({a, b, c})); });
    Try([&] { check(CmyToRgb(CmykToCmy({a, b, c, d}))); });
}

void CheckTexts(float value) {
    CheckPattern(value, Pattern::OneToThreeDecimals);
    CheckPattern(value, Pattern::Whole);
    CheckPattern(value, Pattern::TwoDigitWhole);
    CheckChannelText(value, NumericStyle::FloatingPoint);
    CheckChannelText(value, NumericStyle::Decimal);
    const std::uint8_t byte = UnitToHexByte(value);
    if (std::isfinite(value)) {
        Try([&] {
            Check(std::abs(UnitToByte(value) - byte) <= 1 || value < 0.0f || value > 1.0f,
                  "the two bytes of a unit value are far apart");
        });
    }
}

}  // namespace
}  // namespace tintwright::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tintwright;
    using namespace tintwright::fuzz;
    std::array<float, 4> v{};
    std::memcpy(v.data(), data, size < sizeof v ? size : sizeof v);

    CheckForward({v[0], v[1], v[2]});
    CheckReverse(v[0], v[1], v[2], v[3]);
    for (float value : v) CheckTexts(value);
    if (size >= 2) {
        std::int16_t whole = 0;
        std::memcpy(&whole, data + size - 2, sizeof whole);
        Check(LeadingNumber(FormatPlain(whole)) == whole, "an integer text does not read back");
        CheckChannelText(ByteToUnit(whole), NumericStyle::Decimal);
    }
    return 0;
}
