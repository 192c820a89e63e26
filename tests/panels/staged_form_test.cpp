#include "panels/staged_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/headless_form.h"

namespace tintwright {
namespace {

// Counts what reaches the window, which moves a field's cursor on every write.
class CountingForm final : public PanelForm {
  public:
    std::string Text(FieldArray array, int index) const override {
        return inner.Text(array, index);
    }
    void SetText(FieldArray array, int index, std::string_view text) override {
        ++writes;
        inner.SetText(array, index, text);
    }
    bool Selected(OptionGroup group, int index) const override {
        return inner.Selected(group, index);
    }
    void Select(OptionGroup group, int index) override { inner.Select(group, index); }
    SwatchArea PreviewArea() const override { return inner.PreviewArea(); }
    void DrawPreview(const Swatch& swatch) override { inner.DrawPreview(swatch); }

    HeadlessForm inner;
    int writes = 0;
};

TEST(staged_form_test, keeps_changes_until_commit) {
    CountingForm base;
    StagedForm staged(base);
    staged.SetText(FieldArray::TYIQ, 1, "0.5");
    staged.Select(OptionGroup::ColorOption, 1);
    staged.DrawPreview(Swatch{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(staged.Text(FieldArray::TYIQ, 1), "0.5");
    EXPECT_EQ(staged.Text(FieldArray::TYIQ, 0), "YIQ1");
    EXPECT_TRUE(staged.Selected(OptionGroup::ColorOption, 1));
    EXPECT_EQ(base.inner, HeadlessForm{});
    EXPECT_EQ(base.writes, 0);

    staged.Commit();
    EXPECT_EQ(base.inner.Text(FieldArray::TYIQ, 1), "0.5");
    EXPECT_TRUE(base.inner.Selected(OptionGroup::ColorOption, 1));
    EXPECT_EQ(base.inner.LastPreview(), (Swatch{1, 2, 3, 4, 5, 6}));
}

TEST(staged_form_test, commit_writes_only_texts_that_changed) {
    CountingForm base;
    StagedForm staged(base);
    staged.SetText(FieldArray::TRGB, 0, "RGB1");  // what it already holds
    staged.SetText(FieldArray::TRGB, 1, "0.25");
    staged.SetText(FieldArray::TRGB, 1, "RGB2");  // changed and changed back
    staged.SetText(FieldArray::THTML, 0, "#000000");
    staged.Commit();
    EXPECT_EQ(base.writes, 1);
    EXPECT_EQ(base.inner.Text(FieldArray::THTML, 0), "#000000");
}

}  // namespace
}  // namespace tintwright
