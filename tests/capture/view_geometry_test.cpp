// The view's geometry on its own: the zoom steps, zooming about a point, the clamp at the copy's
// edges, the fit view's mapping, arrow moves in each kind of view, a box of other device pixels
// and the grid. Every expected value is worked out by hand in the comments (a view's top-left is
// in kViewUnits of a copy pixel).

#include "capture/view_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tintwright {
namespace {

// A 1280 x 1024 desktop into the 400 x 300 box at scale 1: the fit view's scales are 0.3125
// across and 0.29296875 down, so the smallest step is 1/2.
constexpr Frame kDesktop{{1280, 1024}, {400, 300}};
// The same at scale 2: 800 x 600 device pixels, the smallest step one to one.
constexpr Frame kDesktopAt2{{1280, 1024}, {800, 600}};

std::string Text(std::optional<Zoom> zoom) {
    return zoom ? std::to_string(zoom->exponent) : std::string("fit");
}

std::string Text(const View& view) {
    return Text(view.zoom) + " at " + std::to_string(view.left) + "," + std::to_string(view.top);
}

TEST(view_geometry_test, box_in_device_pixels_at_each_scale) {
    struct Case {
        double scale;
        Extent expected;
    };
    for (const Case& c : {Case{1, {400, 300}}, Case{1.25, {500, 375}}, Case{1.5, {600, 450}},
                          Case{1.75, {700, 525}}, Case{2, {800, 600}}}) {
        const Extent box = BoxInDevicePixels({400, 300}, c.scale);
        EXPECT_EQ(box.width, c.expected.width) << c.scale;
        EXPECT_EQ(box.height, c.expected.height) << c.scale;
    }
}

TEST(view_geometry_test, smallest_step_is_the_first_power_of_two_above_both_fit_scales) {
    struct Case {
        const char* name;
        Frame frame;
        std::optional<int> expected;
    };
    const Case cases[] = {
        // 1/2: 640 > 400 and 512 > 300; 1/4 would show 320 of 400 across.
        {"1280 x 1024", kDesktop, -1},
        // 1/8: 960 > 400, 540 > 300; 1/16 shows 270 of 300 down.
        {"7680 x 4320", {{7680, 4320}, {400, 300}}, -3},
        // Exactly 1/4 across and down is the fit view itself: the step above it is 1/2.
        {"1600 x 1200, fit scale a power of two", {{1600, 1200}, {400, 300}}, -1},
        // Two monitors as the root holds them: 1/2 (750 > 400, 350 > 300).
        {"1500 x 700", {{1500, 700}, {400, 300}}, -1},
        // At scale 2: one to one (1280 > 800, 1024 > 600; 1/2 shows 640 of 800).
        {"1280 x 1024 at scale 2", kDesktopAt2, 0},
        {"3840 x 2160 at scale 2", {{3840, 2160}, {800, 600}}, -1},
        // Smaller than the box: 2 times (600 > 400, 400 > 300).
        {"300 x 200", {{300, 200}, {400, 300}}, 1},
        // Only 32 times is left (416 > 400, 320 > 300).
        {"13 x 10", {{13, 10}, {400, 300}}, 5},
        // Even 32 times shows all of it (320 of 400): no zoom at all.
        {"10 x 10", {{10, 10}, {400, 300}}, std::nullopt},
        {"no copy", {{0, 0}, {400, 300}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Zoom> smallest = SmallestZoom(c.frame);
        EXPECT_EQ(Text(smallest), c.expected ? std::to_string(*c.expected) : "fit") << c.name;
    }
}

TEST(view_geometry_test, steps_double_from_the_smallest_to_32_and_back_to_fit) {
    std::vector<std::string> in;
    std::optional<Zoom> zoom;
    for (int i = 0; i < 9; ++i) in.push_back(Text(zoom = ZoomedIn(kDesktop, zoom)));
    EXPECT_EQ(in, (std::vector<std::string>{"-1", "0", "1", "2", "3", "4", "5", "5", "5"}));
    std::vector<std::string> out;
    for (int i = 0; i < 9; ++i) out.push_back(Text(zoom = ZoomedOut(kDesktop, zoom)));
    EXPECT_EQ(out, (std::vector<std::string>{"4", "3", "2", "1", "0", "-1", "fit", "fit", "fit"}));
    // A copy too small to zoom stays in the fit view.
    EXPECT_EQ(Text(ZoomedIn({{10, 10}, {400, 300}}, std::nullopt)), "fit");
}

TEST(view_geometry_test, zoom_about_a_point_keeps_its_copy_pixel_there) {
    struct Case {
        const char* name;
        std::optional<Zoom> zoom;
        Point inCopy, inPicture;
        View expected;
        Pixel under;  // the copy pixel then under inPicture
    };
    const Case cases[] = {
        // Picture pixel 100 shows from copy pixel 320 - 100 = 220 on, so 220 * 32 = 7040.
        {"one to one", Zoom{0}, {320, 256}, {100, 75}, {Zoom{0}, 7040, 5792}, {320, 256}},
        // 2 units a picture pixel: 320 * 16 - 100 = 5020 cells of 2, 10040; 256 * 16 - 75 = 4021.
        {"16 times", Zoom{4}, {320, 256}, {100, 75}, {Zoom{4}, 10040, 8042}, {320, 256}},
        // The point's place inside its copy pixel is kept to a picture pixel: 320.7 * 16 = 5131.2,
        // less 100, is 5031 cells of 2.
        {"16 times, inside a pixel",
         Zoom{4},
         {320.7, 256.2},
         {100.5, 75.5},
         {Zoom{4}, 10062, 8048},
         {320, 256}},
        // 64 units a picture pixel, the top-left on a copy pixel: 320 - 100 * 2 = 120, 256 - 150.
        {"1/2", Zoom{-1}, {320, 256}, {100, 75}, {Zoom{-1}, 3840, 3392}, {320, 256}},
        // 32 times, 1 unit a picture pixel: 1279.5 * 32 - 399 = 40545; 0.5 * 32 - 0 = 16.
        {"32 times at the right edge",
         Zoom{5},
         {1279.5, 0.5},
         {399.5, 0.5},
         {Zoom{5}, 40545, 16},
         {1279, 0}},
        {"fit", std::nullopt, {320, 256}, {100, 75}, {std::nullopt, 0, 0}, {320, 256}},
    };
    for (const Case& c : cases) {
        const View view = ViewAbout(kDesktop, c.zoom, c.inCopy, c.inPicture);
        EXPECT_EQ(Text(view), Text(c.expected)) << c.name;
        const Point there = CopyPointAt(kDesktop, view, c.inPicture);
        EXPECT_EQ(static_cast<int>(there.x), c.under.x) << c.name;
        EXPECT_EQ(static_cast<int>(there.y), c.under.y) << c.name;
    }
}

TEST(view_geometry_test, the_clamp_keeps_the_view_inside_the_copy) {
    struct Case {
        const char* name;
        Zoom zoom;
        Point inCopy, inPicture;
        View expected;
    };
    const Case cases[] = {
        // 5 - 100 is left of the copy: 0. 1020 - 75 = 945 is past the last top-left,
        // (1024 - 300) * 32 = 23168.
        {"left and bottom", Zoom{0}, {5, 1020}, {100, 75}, {Zoom{0}, 0, 23168}},
        // The last top-left across at 1/2 is (1280 - 400 * 2) * 32 = 15360; down 0.
        {"right and top at 1/2", Zoom{-1}, {1279, 2}, {10, 200}, {Zoom{-1}, 15360, 0}},
        // At 32 times the view is 12.5 copy pixels wide and ends flush with the copy:
        // 1280 * 32 - 400 = 40560.
        {"right at 32 times", Zoom{5}, {1279.9, 600}, {0, 0}, {Zoom{5}, 40560, 19200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(ViewAbout(kDesktop, c.zoom, c.inCopy, c.inPicture)), Text(c.expected))
            << c.name;
    }
}

TEST(view_geometry_test, fit_view_maps_as_the_averaged_picture_always_has) {
    // Picture pixel x covers [x * 1280 / 400, (x + 1) * 1280 / 400) of the copy, y the same with
    // 1024 / 300; the point picked is that picture pixel, not a copy pixel.
    const View fit;
    const Point corner = CopyPointAt(kDesktop, fit, {133, 299});
    EXPECT_DOUBLE_EQ(corner.x, 425.6);
    EXPECT_DOUBLE_EQ(corner.y, 299 * 1024 / 300.0);
    const Point back = PicturePointOf(kDesktop, fit, {425.6, 1020.5});
    EXPECT_DOUBLE_EQ(back.x, 133);
    EXPECT_DOUBLE_EQ(back.y, 1020.5 * 300 / 1024);
    const ShownPixel shown = PixelShownAt(fit, {133.9, 0.2});
    EXPECT_EQ(shown.inPicture.left, 133);
    EXPECT_EQ(shown.inPicture.top, 0);
    EXPECT_EQ(shown.inPicture.width, 1);
    EXPECT_EQ(shown.inPicture.height, 1);
    EXPECT_FALSE(shown.ofCopy);
    // Its centre: 133.5 * 3.2 and 0.5 * 1024 / 300.
    const Point centre = CentreInCopy(kDesktop, fit, shown);
    EXPECT_DOUBLE_EQ(centre.x, 427.2);
    EXPECT_DOUBLE_EQ(centre.y, 0.5 * 1024 / 300);
}

TEST(view_geometry_test, shown_pixels_in_each_kind_of_view) {
    struct Case {
        const char* name;
        View view;
        Point inPicture;
        PixelRect expected;
        std::optional<Pixel> ofCopy;
    };
    const Case cases[] = {
        {"1/2: a picture pixel", {Zoom{-1}, 3840, 3392}, {100.5, 75.5}, {100, 75, 1, 1}, {}},
        {"one to one", {Zoom{0}, 7040, 5792}, {100.5, 75.5}, {100, 75, 1, 1}, Pixel{320, 256}},
        // 10040 + 2 * 100 = 10240 units, copy pixel 320, whose square starts at
        // (320 * 32 - 10040) / 2 = 100; down (256 * 32 - 8042) / 2 = 75.
        {"16 times", {Zoom{4}, 10040, 8042}, {110, 80}, {100, 75, 16, 16}, Pixel{320, 256}},
        // The first column shows copy pixel 313 (10040 / 32 = 313.75), cut by the box's edge.
        {"16 times, the edge", {Zoom{4}, 10040, 8042}, {0, 0}, {-12, -5, 16, 16}, Pixel{313, 251}},
    };
    for (const Case& c : cases) {
        const ShownPixel shown = PixelShownAt(c.view, c.inPicture);
        EXPECT_EQ(shown.inPicture.left, c.expected.left) << c.name;
        EXPECT_EQ(shown.inPicture.top, c.expected.top) << c.name;
        EXPECT_EQ(shown.inPicture.width, c.expected.width) << c.name;
        EXPECT_EQ(shown.inPicture.height, c.expected.height) << c.name;
        ASSERT_EQ(shown.ofCopy.has_value(), c.ofCopy.has_value()) << c.name;
        if (c.ofCopy) {
            EXPECT_EQ(shown.ofCopy->x, c.ofCopy->x) << c.name;
            EXPECT_EQ(shown.ofCopy->y, c.ofCopy->y) << c.name;
        }
    }
}

TEST(view_geometry_test, arrow_moves_in_each_kind_of_view) {
    struct Case {
        const char* name;
        View view;
        std::optional<Point> pick;
        Steps steps;
        View expectedView;
        Point expectedPick;
    };
    const View fit;
    const View oneToOne{Zoom{0}, 7040, 5792};  // copy pixels 220-619 across, 181-480 down
    const View sixteen{Zoom{4}, 10040, 8042};  // from copy pixel 313.75 across, 251.3 down
    const View half{Zoom{-1}, 3840, 3392};     // from copy pixel 120 across, 106 down
    const Case cases[] = {
        // The picture's centre pixel (200, 150), its centre 200.5 * 3.2 and 150.5 * 1024 / 300.
        {"first arrow, fit: the centre", fit, std::nullopt, {1, 0}, fit, {641.6, 154112 / 300.0}},
        // Picture pixel (201, 140), its centre 201.5 * 3.2 and 140.5 * 1024 / 300.
        {"fit, one right and ten up",
         fit,
         Point{641.6, 154112 / 300.0},
         {1, -10},
         fit,
         {644.8, 143872 / 300.0}},
        // Held in the picture's last column, 399.5 * 3.2.
        {"fit, past the right edge",
         fit,
         Point{1278.4, 0.5},
         {10, 0},
         fit,
         {1278.4, 0.5 * 1024 / 300}},
        {"first arrow, one to one: the centre",
         oneToOne,
         std::nullopt,
         {0, -1},
         oneToOne,
         {420.5, 331.5}},
        {"one to one, a copy pixel",
         oneToOne,
         Point{320.5, 256.5},
         {1, 0},
         oneToOne,
         {321.5, 256.5}},
        {"one to one, Shift: ten",
         oneToOne,
         Point{320.5, 256.5},
         {0, 10},
         oneToOne,
         {320.5, 266.5}},
        // Copy pixel 620 is one past the view: it scrolls by one and the mark's two rings beyond,
        // 7040 + 3 * 32.
        {"one to one, scrolled",
         oneToOne,
         Point{619.5, 300.5},
         {1, 0},
         {Zoom{0}, 7136, 5792},
         {620.5, 300.5}},
        {"one to one, the copy's last pixel",
         {Zoom{0}, 28160, 0},
         Point{1279.5, 0.5},
         {1, -1},
         {Zoom{0}, 28160, 0},
         {1279.5, 0.5}},
        // Copy pixel 313's square starts at -12: it scrolls by 12 picture pixels of 2 units and
        // the two of the mark's rings, 10040 - 14 * 2.
        {"16 times, scrolled to show the square and its mark whole",
         sixteen,
         Point{314.5, 256.5},
         {-1, 0},
         {Zoom{4}, 10012, 8042},
         {313.5, 256.5}},
        // Picture pixel (200, 150) shows units 10440 and 8342: copy pixel (326, 260).
        {"first arrow, 16 times: the centre",
         sixteen,
         std::nullopt,
         {1, 1},
         sixteen,
         {326.5, 260.5}},
        // A picture pixel is two copy pixels: from (321, 257), the centre of picture pixel
        // (100, 75), to picture pixel 101, centred at (3840 + 101.5 * 64) / 32 = 323.
        {"1/2, a picture pixel", half, Point{321, 257}, {1, 0}, half, {323, 257}},
        // From picture pixel 0 left: it scrolls by one picture pixel of 64 units and the mark's
        // two,
        // 3840 - 3 * 64, so that copy pixels 118 and 119 are picture pixel 2, centred at 119.
        {"1/2, scrolled", half, Point{121, 257}, {-1, 0}, {Zoom{-1}, 3648, 3392}, {119, 257}},
    };
    for (const Case& c : cases) {
        const MovedPick moved = PickMoved(kDesktop, c.view, c.pick, c.steps);
        EXPECT_EQ(Text(moved.view), Text(c.expectedView)) << c.name;
        EXPECT_NEAR(moved.pick.x, c.expectedPick.x, 1e-9) << c.name;
        EXPECT_NEAR(moved.pick.y, c.expectedPick.y, 1e-9) << c.name;
    }
}

TEST(view_geometry_test, the_pick_and_its_mark_kept_in_sight) {
    struct Case {
        const char* name;
        View view;
        Point pick;
        View expected;
    };
    const Case cases[] = {
        // 32 times about copy pixel 313 where 16 times showed it at picture pixel 0: ViewAbout
        // keeps its centre at 8, from 313.5 * 32 - 8 = 10024 across, so its square starts at -8;
        // it scrolls by 8 and the mark's two rings, to 10014. Down, 256 starts at 8192 - 8125 = 67.
        {"32 times, scrolled to show the square and its mark",
         {Zoom{5}, 10024, 8125},
         {313.5, 256.5},
         {Zoom{5}, 10014, 8125}},
        // At the copy's top-left corner there is nothing further to show: it stays at 0.
        {"32 times, at the copy's corner", {Zoom{5}, 0, 0}, {0.5, 0.5}, {Zoom{5}, 0, 0}},
        // The last copy pixel, 1279, at picture 399 of a view from copy pixel 880: the view
        // cannot go further right.
        {"one to one, at the copy's right edge",
         {Zoom{0}, 28160, 320},
         {1279.5, 100.5},
         {Zoom{0}, 28160, 320}},
        // Copy pixel 500 at picture 399 of a view from 101: it scrolls by the mark's two rings.
        {"one to one, at the view's right edge",
         {Zoom{0}, 3232, 320},
         {500.5, 100.5},
         {Zoom{0}, 3296, 320}},
        // Its mark 1 and 2 pixels in from the top: it stays.
        {"one to one, the mark just in", {Zoom{0}, 3232, 320}, {300.5, 12.5}, {Zoom{0}, 3232, 320}},
        {"fit view", {}, {300.5, 12.5}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(PickInSight(kDesktop, c.view, c.pick)), Text(c.expected)) << c.name;
    }
}

TEST(view_geometry_test, another_scale_keeps_the_step_and_the_centre_pixel) {
    struct Case {
        const char* name;
        View before;
        View expected;
    };
    const Case cases[] = {
        // The centre (200, 150) shows copy pixel (420, 331); at scale 2 the centre is (400, 300),
        // so the view starts at copy pixel (20, 31).
        {"one to one", {Zoom{0}, 7040, 5792}, {Zoom{0}, 640, 992}},
        // 1/2 is below the smallest step at scale 2: one to one about copy pixel (520, 406).
        {"1/2 becomes one to one", {Zoom{-1}, 3840, 3392}, {Zoom{0}, 3840, 3392}},
        // Copy pixel (1080, 150) at the centre would need 680 across; the last is 480.
        {"clamped", {Zoom{0}, 28160, 0}, {Zoom{0}, 15360, 0}},
        {"fit", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(ViewForBox(kDesktop, c.before, kDesktopAt2)), Text(c.expected)) << c.name;
    }
}

TEST(view_geometry_test, grid_from_eight_times_on) {
    // 8 times, 4 units a picture pixel: the first copy-pixel edge right of 10040 is 10048, two
    // picture pixels in; down, 8064 is six in from 8040.
    const Grid grid = GridOf(kDesktop, {Zoom{3}, 10040, 8040});
    ASSERT_EQ(grid.across.size(), 50u);
    EXPECT_EQ(grid.across[0], 2);
    EXPECT_EQ(grid.across[1], 10);
    EXPECT_EQ(grid.across.back(), 394);
    ASSERT_EQ(grid.down.size(), 37u);
    EXPECT_EQ(grid.down[0], 6);
    EXPECT_EQ(grid.down.back(), 294);
    EXPECT_TRUE(GridOf(kDesktop, {Zoom{2}, 10040, 8040}).across.empty());
    EXPECT_TRUE(GridOf(kDesktop, {}).down.empty());
}

}  // namespace
}  // namespace tintwright
