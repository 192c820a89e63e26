#include "engine/css_spaces.h"

#include <gtest/gtest.h>

namespace tintwright::css {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, double tolerance) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

// The XYZ (D65) and OKLab pairs published with OKLab, to their three places.
TEST(css_spaces_test, oklab_reference_pairs) {
    const std::pair<Vec3, Vec3> pairs[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const auto& [xyz, oklab] : pairs) {
        ExpectNear(XyzD65ToOklab(xyz), oklab, 0.0005 + 1e-9);
        ExpectNear(OklabToXyzD65(XyzD65ToOklab(xyz)), xyz, 1e-9);
    }
}

TEST(css_spaces_test, whites_and_blacks) {
    // sRGB white is D65, and its Bradford adaptation is D50, Lab's white.
    ExpectNear(SrgbToXyzD65({1, 1, 1}), {0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290},
               1e-12);
    ExpectNear(XyzD50ToLab(D65ToD50(SrgbToXyzD65({1, 1, 1}))), {100, 0, 0}, 1e-6);
    ExpectNear(XyzD50ToLab({0, 0, 0}), {0, 0, 0}, 1e-12);
    ExpectNear(XyzD65ToOklab(SrgbToXyzD65({1, 1, 1})), {1, 0, 0}, 1e-6);
    ExpectNear(D50ToD65(D65ToD50({0.2, 0.5, 0.9})), {0.2, 0.5, 0.9}, 1e-9);
}

// Each way and back gives the values it started from, beyond 0-1 too.
TEST(css_spaces_test, round_trips) {
    const Vec3 samples[] = {{0.2, 0.4, 0.8},  {0, 0, 0},          {1, 1, 1},
                            {1.2, -0.3, 0.5}, {0.01, 0.02, 0.03}, {-0.01, 0.5, 2}};
    for (const Vec3& v : samples) {
        ExpectNear(XyzD65ToSrgb(SrgbToXyzD65(v)), v, 1e-12);
        ExpectNear(XyzD65ToDisplayP3(RgbSpaceToXyz(RgbSpace::DisplayP3, v).xyz), v, 1e-12);
        const Vec3 lab = XyzD50ToLab(D65ToD50(SrgbToXyzD65(v)));
        ExpectNear(XyzD65ToSrgb(D50ToD65(LabToXyzD50(lab))), v, 1e-9);
        ExpectNear(XyzD65ToSrgb(OklabToXyzD65(XyzD65ToOklab(SrgbToXyzD65(v)))), v, 1e-9);
        ExpectNear(FromPolar(ToPolar(lab)), lab, 1e-9);
    }
}

// sRGB's curve: its line up to 0.04045, its power above, mirrored below zero. (Its two pieces
// miss each other by 3e-8 at the junction, so that point is checked one way only.)
TEST(css_spaces_test, srgb_transfer) {
    EXPECT_EQ(SrgbToLinear(0.04045), 0.04045 / 12.92);
    const std::pair<double, double> pairs[] = {
        {0.0, 0.0}, {0.04, 0.04 / 12.92},         {0.5, 0.21404114048223255},
        {1.0, 1.0}, {-0.5, -0.21404114048223255}, {2.0, 4.953845751592042},
    };
    for (const auto& [encoded, linear] : pairs) {
        EXPECT_NEAR(SrgbToLinear(encoded), linear, 1e-12) << encoded;
        EXPECT_NEAR(LinearToSrgb(linear), encoded, 1e-12) << encoded;
    }
}

TEST(css_spaces_test, hues) {
    const std::pair<double, double> hues[] = {{0, 0},    {360, 0},       {-90, 270}, {725, 5},
                                              {-720, 0}, {359.5, 359.5}, {-1e-20, 0}};
    for (const auto& [degrees, normal] : hues) EXPECT_EQ(NormalHue(degrees), normal) << degrees;
}

}  // namespace
}  // namespace tintwright::css
