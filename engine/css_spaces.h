#pragma once
// The color spaces of CSS colors, in double: each space's coordinates to and from CIE XYZ
// through the matrices and transfer functions that define it, so that a color read in any of
// them reaches sRGB by the same steps. Nothing here clamps: a color outside a space's gamut
// keeps coordinates beyond 0-1 (the transfer functions extend to them by symmetry about zero).

#include <array>

namespace tintwright::css {

using Vec3 = std::array<double, 3>;

// sRGB's transfer function: gamma-encoded to linear light and back.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);

// The RGB spaces of color(): their encoded values to XYZ relative to their own white (D65 but for
// prophoto-rgb, D50).
enum class RgbSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProphotoRgb, Rec2020 };
struct XyzOf {
    Vec3 xyz;
    bool d50;  // relative to D50 rather than D65
};
XyzOf RgbSpaceToXyz(RgbSpace space, const Vec3& encoded);

// Encoded sRGB and XYZ relative to D65.
Vec3 SrgbToXyzD65(const Vec3& srgb);
Vec3 XyzD65ToSrgb(const Vec3& xyz);
// Encoded display-p3 from XYZ relative to D65.
Vec3 XyzD65ToDisplayP3(const Vec3& xyz);

// The Bradford adaptation between the two whites.
Vec3 D65ToD50(const Vec3& xyz);
Vec3 D50ToD65(const Vec3& xyz);

// CIE Lab relative to D50, L 0-100 for the colors from black to white.
Vec3 XyzD50ToLab(const Vec3& xyz);
Vec3 LabToXyzD50(const Vec3& lab);

// OKLab relative to D65, L 0-1 for the colors from black to white.
Vec3 XyzD65ToOklab(const Vec3& xyz);
Vec3 OklabToXyzD65(const Vec3& oklab);

// Rectangular a, b and polar chroma, hue (degrees, 0 up to 360).
Vec3 ToPolar(const Vec3& lab);
Vec3 FromPolar(const Vec3& lch);

// A hue in degrees brought into 0 up to 360.
double NormalHue(double degrees);

}  // namespace tintwright::css
