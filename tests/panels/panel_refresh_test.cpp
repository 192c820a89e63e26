#include "panels/panel_refresh.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "panel_window.h"

namespace tintwright {
namespace {

using testing::PanelWindow;
using Texts = std::vector<std::string>;

struct RefreshRow {
    Texts rgb;
    NumericStyle style;
    Texts cmy, hsv, cmyk, yiq, yuv;
    std::string html;
};

TEST(panel_refresh_test, panel_texts_table) {
    const NumericStyle fp = NumericStyle::FloatingPoint;
    const NumericStyle dec = NumericStyle::Decimal;
    const std::vector<RefreshRow> rows = {
        {{"1", "0", "0"},
         fp,
         {"0.0", "1.0", "1.0"},
         {"0.0", "1.0", "1.0"},
         {"0.0", "1.0", "1.0", "0.0"},
         {"0.299", "0.596", "0.212"},
         {"0.299", "-0.299", "0.701"},
         "#FF0000"},
        {{"255", "0", "0"},
         dec,
         {"0.0", "255.0", "255.0"},
         {"0.0", "255.0", "255.0"},
         {"0.0", "255.0", "255.0", "0.0"},
         {"76.0", "151.0", "54.0"},
         {"76.0", "-76.0", "178.0"},
         "#FF0000"},
        {{"0.2", "0.4", "0.6"},
         fp,
         {"0.8", "0.6", "0.4"},
         {"210.0", "0.667", "0.6"},
         {"0.4", "0.2", "0.0", "0.4"},
         {"0.363", "-0.183", "0.018"},
         {"0.363", "0.237", "-0.163"},
         "#336699"},
        {{"51", "102", "153"},
         dec,
         {"203.0", "152.0", "101.0"},
         {"210.0", "169.0", "153.0"},
         {"101.0", "50.0", "0.0", "101.0"},
         {"92.0", "-46.0", "4.0"},
         {"92.0", "60.0", "-41.0"},
         "#336699"},
        {{"0.5", "0.5", "0.5"},
         fp,
         {"0.5", "0.5", "0.5"},
         {"-1.0", "0.0", "0.5"},
         {"0.0", "0.0", "0.0", "0.5"},
         {"0.5", "0.0", "-0.003"},
         {"0.5", "0.0", "0.0"},
         "#808080"},
        {{"255", "255", "255"},
         dec,
         {"0.0", "0.0", "0.0"},
         {"-1.0", "0.0", "255.0"},
         {"0.0", "0.0", "0.0", "0.0"},
         {"255.0", "0.0", "-1.0"},
         {"255.0", "0.0", "0.0"},
         "#FFFFFF"},
        {{"0.0", "0.0", "0.0"},
         fp,
         {"1.0", "1.0", "1.0"},
         {"-1.0", "0.0", "0.0"},
         {"0.0", "0.0", "0.0", "1.0"},
         {"0.0", "0.0", "0.0"},
         {"0.0", "0.0", "0.0"},
         "#000000"},
    };
    for (const RefreshRow& row : rows) {
        SCOPED_TRACE(row.rgb[0] + " " + row.rgb[1] + " " + row.rgb[2]);
        PanelWindow w;
        w.SetStyle(row.style);
        w.Type(FieldArray::TRGB, {row.rgb[0], row.rgb[1], row.rgb[2]});
        ComputeRGB_Click(w.State());
        EXPECT_EQ(w.Texts(FieldArray::TRGB), row.rgb);  // the refresh never writes them
        EXPECT_EQ(w.Texts(FieldArray::TCMY), row.cmy);
        EXPECT_EQ(w.Texts(FieldArray::THSV), row.hsv);
        EXPECT_EQ(w.Texts(FieldArray::TCMYK), row.cmyk);
        EXPECT_EQ(w.Texts(FieldArray::TYIQ), row.yiq);
        EXPECT_EQ(w.Texts(FieldArray::TYUV), row.yuv);
        EXPECT_EQ(w.Texts(FieldArray::THTML), Texts{row.html});
    }
}

// The single 1 - R lies just under the exact complement for most bytes, and the Decimal form
// truncates; only these bytes come out exact.
bool ComplementIsExact(int byte) {
    return byte <= 48 || (byte >= 50 && byte <= 94 && byte % 2 == 0) || byte == 255;
}

TEST(panel_refresh_test, decimal_cmy_of_every_byte) {
    PanelWindow w;
    w.SetStyle(NumericStyle::Decimal);
    for (int byte = 0; byte <= 255; ++byte) {
        SCOPED_TRACE(byte);
        const std::string text = std::to_string(byte);
        w.Type(FieldArray::TRGB, {text, text, text});
        ComputeRGB_Click(w.State());
        const int expected = ComplementIsExact(byte) ? 255 - byte : 254 - byte;
        EXPECT_EQ(w.form.Text(FieldArray::TCMY, 0), std::to_string(expected) + ".0");
    }
}

TEST(panel_refresh_test, decimal_300_is_stored_unclamped) {
    PanelWindow w;
    w.SetStyle(NumericStyle::Decimal);
    w.Type(FieldArray::TRGB, {"300", "0", "0"});
    ComputeRGB_Click(w.State());
    EXPECT_EQ(w.colorSlots[kInnerSlot].r, 1.17647064f);  // 300 times the single 0x3B808081
    // C = 1 - 1.1764706 = -0.17647064, times 255 is -45.0000125, truncated.
    EXPECT_EQ(w.form.Text(FieldArray::TCMY, 0), "-45.0");
    EXPECT_EQ(w.form.Text(FieldArray::THTML, 0), "#FF0000");
}

TEST(panel_refresh_test, texts_read_by_their_leading_number) {
    struct Case {
        const char* r;
        NumericStyle style;
        float stored;
    };
    const Case cases[] = {
        {"127.5", NumericStyle::Decimal, 0.501960814f},  // halves to even: 128
        {"128", NumericStyle::Decimal, 0.501960814f},
        {"0.5abc", NumericStyle::FloatingPoint, 0.5f},
        {"", NumericStyle::FloatingPoint, 0.0f},
        {"", NumericStyle::Decimal, 0.0f},
        {"1.5", NumericStyle::FloatingPoint, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        PanelWindow w;
        w.SetStyle(c.style);
        w.Type(FieldArray::TRGB, {c.r, "0", "0"});
        ComputeRGB_Click(w.State());
        EXPECT_EQ(w.colorSlots[kInnerSlot].r, c.stored);
        EXPECT_EQ(w.form.Text(FieldArray::TRGB, 0), c.r);
    }
}

TEST(panel_refresh_test, white_decimal_q_is_minus_one) {
    PanelWindow w;
    w.SetStyle(NumericStyle::Decimal);
    w.Type(FieldArray::TRGB, {"255", "255", "255"});
    ComputeRGB_Click(w.State());
    EXPECT_EQ(w.form.Text(FieldArray::TYIQ, 2), "-1.0");
}

TEST(panel_refresh_test, swatch_box_in_the_middle) {
    PanelWindow w;
    ComputeRGB_Click(w.State());
    // 1755 x 1395 less 5 is 1750 x 1390; the quarters are 437 and 347, then three times those.
    const Swatch expected{0xFFFFFF, 0x000000, 437, 347, 1311, 1041};
    ASSERT_TRUE(w.form.LastPreview().has_value());
    EXPECT_EQ(*w.form.LastPreview(), expected);
}

// The headless form with a preview of another size: a window whose swatch is drawn at a
// fractional scale.
class ResizedPreview final : public PanelForm {
  public:
    ResizedPreview(HeadlessForm& form, SwatchArea area) : form_(form), area_(area) {}
    std::string Text(FieldArray array, int index) const override {
        return form_.Text(array, index);
    }
    void SetText(FieldArray array, int index, std::string_view text) override {
        form_.SetText(array, index, text);
    }
    bool Selected(OptionGroup group, int index) const override {
        return form_.Selected(group, index);
    }
    void Select(OptionGroup group, int index) override { form_.Select(group, index); }
    SwatchArea PreviewArea() const override { return area_; }
    void DrawPreview(const Swatch& swatch) override { form_.DrawPreview(swatch); }

  private:
    HeadlessForm& form_;
    SwatchArea area_;
};

TEST(panel_refresh_test, swatch_size_rounds_halves_to_even) {
    PanelWindow w;
    ResizedPreview form(w.form, {1757.5f, 1396.5f});  // less 5: 1752.5 and 1391.5
    ComputeRGB_Click({form, w.colorSlots});
    ASSERT_TRUE(w.form.LastPreview().has_value());
    EXPECT_EQ(w.form.LastPreview()->x1, 438);  // 1752 / 4
    EXPECT_EQ(w.form.LastPreview()->y1, 348);  // 1392 / 4
    EXPECT_EQ(w.form.LastPreview()->x2, 1314);
    EXPECT_EQ(w.form.LastPreview()->y2, 1044);
}

TEST(panel_refresh_test, outer_red_keeps_the_black_inner_box) {
    PanelWindow w;
    w.form.Select(OptionGroup::ColorOption, 1);
    w.Type(FieldArray::TRGB, {"1", "0", "0"});
    ComputeRGB_Click(w.State());
    EXPECT_EQ(w.colorSlots[kOuterSlot], (ColorTriple{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(w.colorSlots[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(w.form.LastPreview().has_value());
    EXPECT_EQ(w.form.LastPreview()->background, 0x0000FF);
    EXPECT_EQ(w.form.LastPreview()->box, 0x000000);
}

TEST(panel_refresh_test, active_slot_and_style_follow_the_selection) {
    PanelWindow w;
    EXPECT_EQ(w.State().ActiveSlot(), kInnerSlot);
    EXPECT_EQ(w.State().CurrentStyle(), NumericStyle::FloatingPoint);
    w.form.Select(OptionGroup::ColorOption, 1);
    w.SetStyle(NumericStyle::Decimal);
    EXPECT_EQ(w.State().ActiveSlot(), kOuterSlot);
    EXPECT_EQ(w.State().CurrentStyle(), NumericStyle::Decimal);
}

}  // namespace
}  // namespace tintwright

namespace tintwright {
namespace {

// Inner (the box) on Outer (the background), as drawn; the ratio truncated to hundredths and
// the level told on the exact ratio, at each side of every threshold.
TEST(panel_refresh_test, contrast_line_of_the_drawn_colors) {
    struct Row {
        PackedColor inner;
        PackedColor outer;
        std::string line;
    };
    const Row rows[] = {
        {0x000000, 0xFFFFFF, "Inner on Outer 21.00:1  AAA"},
        {0xFFFFFF, 0x000000, "Inner on Outer 21.00:1  AAA"},
        {0x595959, 0xFFFFFF, "Inner on Outer 7.00:1  AAA"},       // 7.0047
        {0x5A5A5A, 0xFFFFFF, "Inner on Outer 6.89:1  AA"},        // 6.8969
        {0x767676, 0xFFFFFF, "Inner on Outer 4.54:1  AA"},        // 4.5422
        {0x777777, 0xFFFFFF, "Inner on Outer 4.47:1  AA large"},  // 4.4781
        {0xFFFFFF, 0xD77800, "Inner on Outer 4.49:1  AA large"},  // on #0078D7, 4.4989
        {0x949494, 0xFFFFFF, "Inner on Outer 3.03:1  AA large"},  // 3.0335
        {0x959595, 0xFFFFFF, "Inner on Outer 2.99:1  fails"},     // 2.9953
        {0x996633, 0x996633, "Inner on Outer 1.00:1  fails"},
    };
    for (const Row& row : rows) {
        Swatch preview;
        preview.box = row.inner;
        preview.background = row.outer;
        EXPECT_EQ(ContrastLine(preview), row.line) << std::hex << row.inner << " on " << row.outer;
    }
}

}  // namespace
}  // namespace tintwright
