// The headless form keeps short texts in place and longer ones on the heap: every length reads
// back as written, and a copy of the form is a value of its own whatever its texts hold.

#include "panels/headless_form.h"

#include <gtest/gtest.h>

#include <string>

namespace tintwright {
namespace {

// A text of `length` bytes that differs from every other length at each byte.
std::string TextOf(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + (i + length) % 26);
    return text;
}

TEST(headless_form_test, every_length_reads_back) {
    HeadlessForm form;
    // Up to the longest held in place and beyond it, then a line's worth.
    for (std::size_t length : {0, 1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 22, 23, 24, 25, 40, 1000000}) {
        SCOPED_TRACE(length);
        const std::string text = TextOf(length);
        form.SetText(FieldArray::TCMYK, 3, text);
        EXPECT_EQ(form.Text(FieldArray::TCMYK, 3), text);
        EXPECT_EQ(form.TextView(FieldArray::TCMYK, 3), text);
        EXPECT_EQ(form.Text(FieldArray::TCMYK, 2), "CMYK3");  // its neighbour untouched
    }
}

TEST(headless_form_test, a_copy_keeps_its_own_texts) {
    HeadlessForm form;
    form.SetText(FieldArray::TRGB, 0, TextOf(30));
    form.SetText(FieldArray::TRGB, 1, "0.5");
    const HeadlessForm copy = form;
    EXPECT_EQ(copy, form);

    form.SetText(FieldArray::TRGB, 0, "short again");
    form.SetText(FieldArray::TRGB, 1, TextOf(50));
    EXPECT_EQ(copy.Text(FieldArray::TRGB, 0), TextOf(30));
    EXPECT_EQ(copy.Text(FieldArray::TRGB, 1), "0.5");
    EXPECT_EQ(form.Text(FieldArray::TRGB, 0), "short again");
    EXPECT_FALSE(copy == form);

    HeadlessForm back = copy;
    back.SetText(FieldArray::TRGB, 0, "x");
    back = copy;  // assigned over a form that held other texts
    EXPECT_EQ(back, copy);
}

}  // namespace
}  // namespace tintwright
