#include "engine/outside_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tintwright {
namespace {

// Characters are counted, not bytes: a two-byte letter is one, and a stray byte is one too.
TEST(outside_text_test, quotes_at_most_two_hundred_characters) {
    const std::string accent = "\xc3\xa9";  // é
    std::string twoHundred;
    for (int i = 0; i < 200; ++i) twoHundred += accent;
    const std::pair<std::string, std::string> rows[] = {
        {"", ""},
        {"red", "red"},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(201, 'x'), std::string(200, 'x') + "..."},
        {twoHundred, twoHundred},
        {twoHundred + "x", twoHundred + "..."},
        {std::string(199, 'x') + accent + "y", std::string(199, 'x') + accent + "..."},
        {std::string(199, 'x') + "\xff\xfe", std::string(199, 'x') + "\xff..."},
    };
    for (const auto& [text, quoted] : rows) EXPECT_EQ(QuotedOutsideText(text), quoted);
}

}  // namespace
}  // namespace tintwright
