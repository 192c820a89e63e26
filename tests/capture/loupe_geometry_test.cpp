// The loupe's place beside the pick point (flipped at the overlay's edges, held inside where one
// axis has no room, never over the pick point) and its lens at each zoom step. The sizes are a
// 160-pixel lens, a 160 x 30 caption and a gap of 20, so that at 8 times the loupe is 19 cells of
// 8 pixels (152) wide in a box of 160 x 182; every expected place is worked out in the comments.

#include "capture/loupe_geometry.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

constexpr LoupeSizes kSizes{160, {160, 30}, 20};
constexpr Extent kFullHd{1920, 1080};

TEST(loupe_geometry_test, placed_beside_the_pick_point_and_flipped_at_the_edges) {
    struct Case {
        const char* name;
        Extent overlay;
        Pixel pick;
        Pixel expected;  // the box's top-left
    };
    const Case cases[] = {
        // 800 + 1 + 20 across, 500 + 1 + 20 down.
        {"below right", kFullHd, {800, 500}, {821, 521}},
        {"top-left corner", kFullHd, {0, 0}, {21, 21}},
        // 1739 + 21 + 160 = 1920 still fits; one more flips to 1740 - 20 - 160.
        {"last place on the right", kFullHd, {1739, 500}, {1760, 521}},
        {"flipped left", kFullHd, {1740, 500}, {1560, 521}},
        // 1000 + 21 + 182 > 1080: 1000 - 20 - 182 above.
        {"flipped up", kFullHd, {800, 1000}, {821, 798}},
        {"bottom-right corner", kFullHd, {1919, 1079}, {1739, 877}},
        // No room either side across: held inside (121 moved back to 200 - 160), kept off the
        // pick point by standing below it.
        {"narrow overlay", {200, 1000}, {100, 300}, {40, 321}},
        // No room either side down: held at the top, beside the pick point across.
        {"short overlay", {1920, 150}, {800, 75}, {821, 0}},
        // No room anywhere: 99 pixels after the pick pixel, 100 before, so before it
        // (100 - 20 - 160), and at the top.
        {"tiny overlay", {200, 150}, {100, 75}, {-80, 0}},
    };
    for (const Case& c : cases) {
        const Loupe loupe = PlaceLoupe(c.overlay, c.pick, kLoupeStartZoom, kSizes);
        EXPECT_EQ(loupe.box.left, c.expected.x) << c.name;
        EXPECT_EQ(loupe.box.top, c.expected.y) << c.name;
        EXPECT_EQ(loupe.box.width, 160) << c.name;
        EXPECT_EQ(loupe.box.height, 182) << c.name;
        const bool covers =
            c.pick.x >= loupe.box.left && c.pick.x < loupe.box.left + loupe.box.width &&
            c.pick.y >= loupe.box.top && c.pick.y < loupe.box.top + loupe.box.height;
        EXPECT_FALSE(covers) << c.name;
    }
}

TEST(loupe_geometry_test, lens_at_each_zoom_has_the_pick_pixel_in_its_middle) {
    struct Case {
        int exponent;
        int cells;  // the odd number of cells that fits 160
        int lensLeft;
        int pickOffset;  // cells / 2 times the cell size
    };
    // The box at 821, 521 is 160 wide; a narrower lens is centred in it.
    const Case cases[] = {
        {1, 79, 822, 39 * 2},  // 80 fit: 79, 158 wide
        {2, 39, 823, 19 * 4},  // 40 fit: 39, 156 wide
        {3, 19, 825, 9 * 8},   // 20 fit: 19, 152 wide
        {4, 9, 829, 4 * 16},   // 10 fit: 9, 144 wide
        {5, 5, 821, 2 * 32},   // 5 fit, 160 wide
    };
    for (const Case& c : cases) {
        const Loupe loupe = PlaceLoupe(kFullHd, {800, 500}, Zoom{c.exponent}, kSizes);
        EXPECT_EQ(loupe.cells, c.cells) << c.exponent;
        EXPECT_EQ(loupe.cellSize, 1 << c.exponent) << c.exponent;
        EXPECT_EQ(loupe.lens.left, c.lensLeft) << c.exponent;
        EXPECT_EQ(loupe.lens.top, 521) << c.exponent;
        EXPECT_EQ(loupe.lens.width, c.cells << c.exponent) << c.exponent;
        EXPECT_EQ(loupe.caption.top, 521 + loupe.lens.height) << c.exponent;
        EXPECT_EQ(loupe.caption.left, 821) << c.exponent;
        EXPECT_EQ(loupe.pick.left, c.lensLeft + c.pickOffset) << c.exponent;
        EXPECT_EQ(loupe.pick.top, 521 + c.pickOffset) << c.exponent;
        EXPECT_EQ(loupe.pick.width, 1 << c.exponent) << c.exponent;
    }
}

TEST(loupe_geometry_test, a_caption_wider_than_the_lens_widens_the_box) {
    // 8 times: a lens of 152 under a caption of 200.
    const Loupe loupe = PlaceLoupe(kFullHd, {800, 500}, kLoupeStartZoom, {160, {200, 30}, 20});
    EXPECT_EQ(loupe.box.width, 200);
    EXPECT_EQ(loupe.lens.left, 821 + 24);
    EXPECT_EQ(loupe.caption.width, 200);
}

TEST(loupe_geometry_test, zoom_steps_from_2_to_32_times_starting_at_8) {
    EXPECT_EQ(1 << kLoupeStartZoom.exponent, 8);
    struct Case {
        int from;
        int notches;
        int expected;
    };
    const Case cases[] = {{3, 1, 4},  {3, -1, 2}, {3, 2, 5}, {5, 1, 5},
                          {1, -1, 1}, {3, -5, 1}, {3, 9, 5}, {2, 0, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(LoupeZoomStepped(Zoom{c.from}, c.notches).exponent, c.expected)
            << c.from << " by " << c.notches;
    }
}

}  // namespace
}  // namespace tintwright
