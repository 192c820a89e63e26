// CSS color texts: arbitrary bytes, and texts put together from the pieces of the color functions
// (the fuzzer's bytes choosing them), through the reader; and arbitrary colors through every
// written form and back. The reader never fails but by giving nothing, and what it gives is
// finite; every form of a color reads back as that color (the bounded forms as its bytes, the
// others as their own text again) wherever CSS does not clamp it on the way.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/css_color.h"
#include "engine/css_forms.h"
#include "engine/css_spaces.h"
#include "fuzz/fuzz_check.h"

namespace tintwright::fuzz {
namespace {

constexpr std::string_view kStarts[] = {
    "rgb(",
    "rgba(",
    "hsl(",
    "hsla(",
    "hwb(",
    "lab(",
    "lch(",
    "oklab(",
    "oklch(",
    "color(srgb ",
    "color(display-p3 ",
    "color(a98-rgb ",
    "color(prophoto-rgb ",
    "color(rec2020 ",
    "color(xyz ",
    "color(xyz-d50 ",
    "color(srgb-linear ",
    "#",
    "calc(",
};
constexpr std::string_view kUnits[] = {"", "", "%", "deg", "grad", "rad", "turn", "px", "e3"};
constexpr std::string_view kSeparators[] = {" ", " ", ", ", " / ", ",", "/*x*/", ")", ""};

// Bytes taken from the front of the input, zeros once it is used up.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Next() % N];
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::string NearValidText(Bytes& bytes) {
    std::string text(bytes.Pick(kStarts));
    const int parts = 3 + bytes.Next() % 3;
    for (int i = 0; i < parts; ++i) {
        const std::uint8_t kind = bytes.Next();
        if (kind % 11 == 0) {
            text += "none";
        } else {
            const int whole = static_cast<std::int8_t>(bytes.Next());
            text += std::to_string(kind % 5 == 0 ? whole * 7 : whole % 101);
            if (kind % 3 == 0) text += "." + std::to_string(bytes.Next());
            text += bytes.Pick(kUnits);
        }
        text += i + 1 < parts ? bytes.Pick(kSeparators) : std::string_view(")");
    }
    return text;
}

bool IsBounded(CssForm form) {
    return form == CssForm::Hex || form == CssForm::Rgb || form == CssForm::Hsl ||
           form == CssForm::Hwb;
}

void CheckRoundTrip(const SrgbColor& color) {
    const css::Vec3 xyz = css::SrgbToXyzD65({color.r, color.g, color.b});
    const double labL = css::XyzD50ToLab(css::D65ToD50(xyz))[0];
    const double oklabL = css::XyzD65ToOklab(xyz)[0];
    // Far from sRGB the printed places are too few for the conversions' own error: the texts
    // are checked for the colors a person names.
    const bool modest =
        std::fabs(color.r) <= 4 && std::fabs(color.g) <= 4 && std::fabs(color.b) <= 4;
    for (const CssForm form : kCssForms) {
        std::string text;
        try {
            text = CssText(color, form);
        } catch (const OverflowError&) {
            Check(!modest, "a form of a color near sRGB has no text");
            continue;
        }
        const std::optional<SrgbColor> back = ParseCssColor(text);
        if (!back) {
            // Only a text whose values overflow on the way back to sRGB reads as nothing.
            Check(!modest && !IsBounded(form), "a written form does not read back");
            continue;
        }
        if (IsBounded(form)) {
            Check(CssText(*back, CssForm::Hex) == CssText(color, CssForm::Hex),
                  "a bounded form reads back as other bytes");
            continue;
        }
        const bool clampedLab =
            (form == CssForm::Lab || form == CssForm::Lch) && !(labL >= 0 && labL <= 100);
        const bool clampedOklab =
            (form == CssForm::Oklab || form == CssForm::Oklch) && !(oklabL >= 0 && oklabL <= 1);
        if (modest && !clampedLab && !clampedOklab) {
            Check(CssText(*back, form) == text, "a form reads back as another text");
        }
    }
}

void CheckText(std::string_view text) {
    const std::optional<SrgbColor> color = ParseCssColor(text);
    if (!color) return;
    Check(std::isfinite(color->r) && std::isfinite(color->g) && std::isfinite(color->b),
          "a color read is not finite");
    CheckRoundTrip(*color);
}

}  // namespace
}  // namespace tintwright::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tintwright;
    using namespace tintwright::fuzz;
    CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
    Bytes bytes(data, size);
    CheckText(NearValidText(bytes));
    if (size >= 3 * sizeof(double)) {
        std::array<double, 3> v{};
        std::memcpy(v.data(), data, sizeof v);
        if (std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2])) {
            CheckRoundTrip({v[0], v[1], v[2]});
        }
    }
    return 0;
}
