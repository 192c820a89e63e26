// The matrices are those that define the spaces, the RGB ones as the exact fractions their
// primaries and whites give; the Bradford and OKLab ones to the places they are published with.

#include "engine/css_spaces.h"

#include <cmath>
#include <numbers>

namespace tintwright::css {
namespace {

using Matrix = std::array<Vec3, 3>;

// Treats v as a column, each row of m giving one output, and writes to a separate vector because
// every row still needs all three inputs.
Vec3 Times(const Matrix& m, const Vec3& v) {
    Vec3 out{};
    for (std::size_t row = 0; row < 3; ++row) {
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    }
    return out;
}

// A transfer function applied to each value's magnitude, the sign put back.
template <typename Curve>
Vec3 EachSigned(const Vec3& v, Curve curve) {
    Vec3 out{};
    // The curve sees only magnitudes, since std::pow of a negative base with a fractional exponent
    // is NaN: -0.5 becomes minus the curve of 0.5.
    for (std::size_t i = 0; i < 3; ++i) out[i] = std::copysign(curve(std::fabs(v[i])), v[i]);
    return out;
}

// Columns are red, green and blue light, rows X, Y and Z. The middle row sums to 1, so white (1,
// 1, 1) has Y = 1. The matrix after it is its inverse, so the two must change together.
constexpr Matrix kLinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix kXyzToLinearSrgb = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix kLinearP3ToXyz = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix kXyzToLinearP3 = {{
    {446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415},
}};
constexpr Matrix kLinearA98ToXyz = {{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
// The one RGB matrix here that leads to XYZ relative to D50; RgbSpaceToXyz reports that in its
// flag.
constexpr Matrix kLinearProphotoToXyzD50 = {{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.0, 0.0, 0.82510460251046020},
}};
constexpr Matrix kLinearRec2020ToXyz = {{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
constexpr Matrix kD65ToD50 = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix kD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix kXyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
// The first row sums to 1 and the others to 0, so a gray, whose three cube roots are equal, gets a
// = b = 0.
constexpr Matrix kLmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix kOklabToLms = {{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};
constexpr Matrix kLmsToXyz = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};

// D50 from its four-figure chromaticity x 0.3457, y 0.3585, as Lab is defined against it.
constexpr Vec3 kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Lab's junction between its cube and its line: (6/29)^3 and (29/3)^3.
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;

Vec3 LinearSrgb(const Vec3& encoded) {
    return EachSigned(encoded, [](double c) {
        // The two pieces meet at the junction: 0.04045 / 12.92 is about 0.0031308, the threshold
        // EncodedSrgb tests in linear light.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    });
}

Vec3 EncodedSrgb(const Vec3& linear) {
    return EachSigned(linear, [](double c) {
        return c > 0.0031308 ? 1.055 * std::pow(c, 1 / 2.4) - 0.055 : 12.92 * c;
    });
}

Vec3 LinearSpace(RgbSpace space, const Vec3& encoded) {
    switch (space) {
        case RgbSpace::Srgb:
        // display-p3 shares sRGB's transfer function and differs only in its matrix, which is why
        // XyzD65ToDisplayP3 also ends in EncodedSrgb.
        case RgbSpace::DisplayP3:
            return LinearSrgb(encoded);
        case RgbSpace::SrgbLinear:
            return encoded;
        case RgbSpace::A98Rgb:
            return EachSigned(encoded, [](double c) { return std::pow(c, 563.0 / 256); });
        case RgbSpace::ProphotoRgb:
            // The line and the power meet exactly at 16/512: 0.03125 / 16 and 0.03125^1.8 are both
            // 2^-9.
            return EachSigned(encoded,
                              [](double c) { return c <= 16.0 / 512 ? c / 16 : std::pow(c, 1.8); });
        case RgbSpace::Rec2020:
            return EachSigned(encoded, [](double c) {
                constexpr double kAlpha = 1.09929682680944;
                constexpr double kBeta = 0.018053968510807;
                // kBeta is in linear light while c is encoded, so the junction is scaled by the
                // line's slope: 0.01805 * 4.5 is about 0.08124.
                return c < kBeta * 4.5 ? c / 4.5 : std::pow((c + kAlpha - 1) / kAlpha, 1 / 0.45);
            });
    }
    // Reached only by a value that is none of the enumerators, as each of those returns above.
    return encoded;
}

const Matrix& ToXyzMatrix(RgbSpace space) {
    switch (space) {
        case RgbSpace::DisplayP3:
            return kLinearP3ToXyz;
        case RgbSpace::A98Rgb:
            return kLinearA98ToXyz;
        case RgbSpace::ProphotoRgb:
            return kLinearProphotoToXyzD50;
        case RgbSpace::Rec2020:
            return kLinearRec2020ToXyz;
        case RgbSpace::Srgb:
        case RgbSpace::SrgbLinear:
            // Both sRGB spaces take the matrix below, since they differ only in the transfer
            // function.
            break;
    }
    return kLinearSrgbToXyz;
}

}  // namespace

// The two zeros only fill the triple; each value is converted by itself, so they don't affect the
// first.
double SrgbToLinear(double encoded) { return LinearSrgb({encoded, 0, 0})[0]; }
double LinearToSrgb(double linear) { return EncodedSrgb({linear, 0, 0})[0]; }

XyzOf RgbSpaceToXyz(RgbSpace space, const Vec3& encoded) {
    // The transfer function must be undone before the matrix, which holds for linear light only.
    // When the flag is true, the result needs D50ToD65 before any function that takes D65.
    return {Times(ToXyzMatrix(space), LinearSpace(space, encoded)), space == RgbSpace::ProphotoRgb};
}

Vec3 SrgbToXyzD65(const Vec3& srgb) { return Times(kLinearSrgbToXyz, LinearSrgb(srgb)); }
Vec3 XyzD65ToSrgb(const Vec3& xyz) { return EncodedSrgb(Times(kXyzToLinearSrgb, xyz)); }
Vec3 XyzD65ToDisplayP3(const Vec3& xyz) { return EncodedSrgb(Times(kXyzToLinearP3, xyz)); }

Vec3 D65ToD50(const Vec3& xyz) { return Times(kD65ToD50, xyz); }
Vec3 D50ToD65(const Vec3& xyz) { return Times(kD50ToD65, xyz); }

Vec3 XyzD50ToLab(const Vec3& xyz) {
    Vec3 f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = xyz[i] / kD50White[i];
        // Both pieces give 6/29 at the junction: (8 + 16) / 116. Zero and negative ratios take the
        // line.
        f[i] = v > kLabEpsilon ? std::cbrt(v) : (kLabKappa * v + 16) / 116;
    }
    // The white itself has all three f equal to 1, hence L = 100 and a = b = 0.
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Vec3 LabToXyzD50(const Vec3& lab) {
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto cubeOrLine = [](double f) {
        const double cube = f * f * f;
        // The test is on the cube because only f is known here; an f below 4/29 gives a negative
        // result.
        return cube > kLabEpsilon ? cube : (116 * f - 16) / kLabKappa;
    };
    // The product of the two constants is 8, the L at the junction, where both pieces give
    // 216/24389.
    const double y = lab[0] > kLabKappa * kLabEpsilon ? f1 * f1 * f1 : lab[0] / kLabKappa;
    return {cubeOrLine(f0) * kD50White[0], y * kD50White[1], cubeOrLine(f2) * kD50White[2]};
}

Vec3 XyzD65ToOklab(const Vec3& xyz) {
    Vec3 lms = Times(kXyzToLms, xyz);
    // Out-of-gamut colors can make these negative; std::cbrt keeps the sign where std::pow would
    // give NaN, and the cube in OklabToXyzD65 undoes it.
    for (double& c : lms) c = std::cbrt(c);
    return Times(kLmsToOklab, lms);
}

Vec3 OklabToXyzD65(const Vec3& oklab) {
    Vec3 lms = Times(kOklabToLms, oklab);
    for (double& c : lms) c = c * c * c;
    return Times(kLmsToXyz, lms);
}

Vec3 ToPolar(const Vec3& lab) {
    return {lab[0], std::hypot(lab[1], lab[2]),
            NormalHue(std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi)};
}

Vec3 FromPolar(const Vec3& lch) {
    // The hue need not be normalized first, since sine and cosine repeat every 360 degrees.
    const double radians = lch[2] * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

double NormalHue(double degrees) {
    // fmod keeps the sign of its input, so 750 gives 30 but -30 stays -30; one addition of 360
    // then makes it 330.
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0) hue += 360.0;
    return hue == 360.0 ? 0.0 : hue;  // a tiny negative hue lands on 360 when added to it
}

}  // namespace tintwright::css
