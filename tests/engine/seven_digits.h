#pragma once
// The tables give results to seven significant digits, and seven digits cannot single out a
// single (that takes nine): the single nearest the table's decimal may differ from a correct
// result by an ulp. The exact check is the other one: the result, rounded to seven significant
// digits, must be the table's decimal. Both sides are read back as doubles, so that "0.363",
// "3.630000e-01" and "0.3630000" compare equal. Where a table says "exactly", tests compare
// with == instead.

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace tintwright::testing {

// A text that is not wholly a number reads as NaN, which matches nothing, so that a mistyped
// expectation fails instead of comparing as zero.
inline double ReadDecimal(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

inline std::string SevenDigitText(float value) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    return std::string(buffer, end);
}

inline ::testing::AssertionResult SevenDigitsMatch(const char* expr, const char*, float actual,
                                                   std::string_view expected) {
    const std::string rounded = SevenDigitText(actual);
    if (ReadDecimal(rounded) == ReadDecimal(expected)) return ::testing::AssertionSuccess();
    char exact[48];
    const auto end = std::to_chars(exact, exact + sizeof exact, actual).ptr;
    return ::testing::AssertionFailure()
           << expr << " is " << std::string(exact, end) << " (seven digits: " << rounded
           << "), expected " << expected;
}

}  // namespace tintwright::testing

#define EXPECT_SEVEN_DIGITS(actual, expected) \
    EXPECT_PRED_FORMAT2(::tintwright::testing::SevenDigitsMatch, actual, expected)
