// The run-time layer: leading-number parse, roundings, patterns and hexadecimal text.

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>
#include <string_view>

namespace tintwright {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kMaxSingle = std::numeric_limits<float>::max();

struct ParseCase {
    std::string_view text;
    double expected;
};

TEST(leading_number_test, reads_the_leading_number) {
    const ParseCase cases[] = {
        {"0", 0.0},
        {"12", 12.0},
        {"1 2", 12.0},  // blanks are ignored wherever they stand
        {" \t\n3\t4\n", 34.0},
        {"- 5", -5.0},
        {"1 . 5", 1.5},
        {"+5", 5.0},
        {"-5", -5.0},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5.0},
        {"0.502", 0.502},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"2.5e-2", 0.025},
        {"1e+2", 100.0},
        {"1e", 1.0},  // an exponent without digits is not part of the number
        {"1e+", 1.0},
        {"1e-", 1.0},
        {"1ex", 1.0},
        {"12abc", 12.0},
        {"1.2.3", 1.2},
        {"1,5", 1.0},  // only the period is a decimal point
        {"0x10", 0.0},
        {"1\r2", 1.0},  // a carriage return is not a blank
        {"--5", 0.0},
        {"+-5", 0.0},
        {"", 0.0},
        {"   ", 0.0},
        {"abc", 0.0},
        {"#1", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"e5", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"000123", 123.0},
        {"0.000001e6", 1.0},
        {"1e-400", 0.0},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e99999999999999999999", kInf},
        {"0e99999999999999999999", 0.0},
        {"0.0000000001e-99999999999999999999", 0.0},
        // Either side of the short numbers read by one exact step: fifteen significant digits
        // and a power of ten up to 22, then the general conversion.
        {"123456789012345", 123456789012345.0},
        {"9007199254740993", 9007199254740992.0},  // to even, as the nearest double
        {"0.1234567890123456789", 0.1234567890123456789},
        {"1e22", 1e22},
        {"1e23", 1e23},
        {"1e-22", 1e-22},
        {"1e-23", 1e-23},
        {"12.5e-21", 12.5e-21},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(leading_number_test, reads_hexadecimal_after_ampersand_h) {
    const ParseCase cases[] = {
        {"&hff", 255.0},
        {"&HFF", 255.0},
        {"&hFf", 255.0},
        {"&h80", 128.0},
        {"&h5G", 5.0},
        {"&hG5", 0.0},
        {"&HG", 0.0},
        {"&hzz", 0.0},
        {"&h F", 15.0},
        {"&h  ", 0.0},
        {"& h 1 f", 31.0},
        {"&h", 0.0},
        {"&", 0.0},
        {"&x1", 0.0},
        {"&h-1", 0.0},
        {"&h0000000000000000000001", 1.0},
        {"&hFFFFFFFF", 4294967295.0},
        // Beyond fifteen digits the value is still the nearest double.
        {"&h10000000000000001", 0x1p64},
        {"&h20000000000001000", 0x1p65},           // a tie, to even
        {"&h20000000000001001", 0x1p65 + 0x1p13},  // the last digit breaks the tie
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(LeadingNumber("&h" + std::string(300, 'F')), kInf);
}

TEST(leading_number_test, long_digit_runs_round_once) {
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1e401"), 1.0);
    EXPECT_EQ(LeadingNumber("1" + std::string(400, '0') + "e-400"), 1.0);
    EXPECT_EQ(LeadingNumber(std::string(309, '9')), kInf);
}

TEST(leading_number_test, tells_whether_a_digit_is_read) {
    const struct {
        std::string_view text;
        bool digit;
    } cases[] = {
        {"0", true},     {"-0.5", true}, {"-.5", true},  {"-  2.65", true}, {"- \t\n1", true},
        {"+5", true},    {".5", true},   {"5.", true},   {"1e", true},      {"&hF", true},
        {"& H 0", true}, {"", false},    {"-", false},   {"-.", false},     {".", false},
        {"--5", false},  {"+-5", false}, {"-e5", false}, {"--json", false}, {"-x", false},
        {"&h", false},   {"&hG", false}, {"&5", false},  {"abc", false},    {"#1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasLeadingNumber(c.text), c.digit) << '"' << c.text << '"';
}

TEST(leading_number_test, negative_zero_keeps_its_sign) {
    EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
    EXPECT_FALSE(std::signbit(LeadingNumber("-")));
}

template <typename Int>
void ExpectOverflow(Int (*round)(double), double value) {
    try {
        round(value);
        ADD_FAILURE() << value << " did not overflow";
    } catch (const OverflowError&) {
        // the one error a rounding reports
    }
}

TEST(rounding_test, overflow_is_a_range_error) {
    const OverflowError error;
    const std::range_error& base = error;  // commands may catch the standard range error
    EXPECT_STREQ(base.what(), error.what());
}

TEST(rounding_test, int16_halves_to_even) {
    const struct {
        double value;
        std::int16_t expected;
    } cases[] = {
        {2.5, 2},           {3.5, 4},           {-2.5, -2},         {-3.5, -4},
        {0.5, 0},           {1.5, 2},           {-0.5, 0},          {2.4999999, 2},
        {2.5000001, 3},     {-2.6, -3},         {0.0, 0},           {32767.0, 32767},
        {32767.4, 32767},   {32766.5, 32766},   {-32768.0, -32768}, {-32768.5, -32768},
        {-32767.5, -32768}, {-32768.4, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt16(c.value), c.expected) << c.value;
}

TEST(rounding_test, int16_overflows_beyond_its_range) {
    for (double value : {32767.5, 32768.0, -32768.50001, -32769.0, 1e300, kInf, -kInf, kNaN}) {
        ExpectOverflow(RoundToInt16, value);
    }
}

TEST(rounding_test, int32_halves_to_even) {
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-3.5), -4);
    EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(RoundToInt32(2147483646.5), 2147483646);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483647 - 1);
    for (double value : {2147483647.5, 2147483648.0, -2147483648.6, -2147483649.0, kInf, kNaN}) {
        ExpectOverflow(RoundToInt32, value);
    }
}

TEST(rounding_test, byte_halves_to_even) {
    EXPECT_EQ(RoundToByte(127.5), 128);
    EXPECT_EQ(RoundToByte(128.5), 128);
    EXPECT_EQ(RoundToByte(254.5), 254);
    EXPECT_EQ(RoundToByte(255.0), 255);
    EXPECT_EQ(RoundToByte(-0.5), 0);
    for (double value : {255.5, 256.0, -0.6, -1.0, kNaN}) ExpectOverflow(RoundToByte, value);
}

TEST(rounding_test, int16_truncates_toward_zero) {
    const struct {
        double value;
        std::int16_t expected;
    } cases[] = {
        {2.9, 2},         {-2.9, -2},         {0.99, 0},          {-0.99, 0},
        {32767.9, 32767}, {-32768.9, -32768}, {-32768.0, -32768}, {32767.0, 32767},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateToInt16(c.value), c.expected) << c.value;
    for (double value : {32768.0, -32769.0, 1e10, -kInf, kNaN}) {
        ExpectOverflow(TruncateToInt16, value);
    }
}

TEST(rounding_test, single_must_be_finite) {
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_EQ(ToSingle(3.4028235e38), kMaxSingle);
    EXPECT_EQ(ToSingle(-3.4028235e38), -kMaxSingle);
    // Just below the half-way point to 2^128 the nearest single is still the largest one.
    EXPECT_EQ(ToSingle(0x1.fffffefffffffp+127), kMaxSingle);
    EXPECT_EQ(ToSingle(1e-50), 0.0f);
    for (double value : {0x1.ffffffp+127, -0x1.ffffffp+127, 1e39, kInf, -kInf, kNaN}) {
        ExpectOverflow(ToSingle, value);
    }
}

struct FormatCase {
    float value;
    std::string_view expected;
};

TEST(pattern_test, one_to_three_decimals) {
    const FormatCase cases[] = {
        {0.5f, "0.5"},
        {0.50196f, "0.502"},
        {0.0625f, "0.063"},  // halves away from zero
        {-0.0625f, "-0.063"},
        {128.0f, "128.0"},
        {-1.0f, "-1.0"},
        {0.0f, "0.0"},
        {1.0f, "1.0"},
        {0.123456f, "0.123"},
        {-0.299f, "-0.299"},
        {1.0005f, "1.001"},  // rounded on its seven digits, not on its binary value
        {0.1235f, "0.124"},
        {0.5019608f, "0.502"},
        {0.0014999998f, "0.002"},  // 0.001500000: a single cannot tell it from 0.0015
        {0.0005f, "0.001"},
        {0.0004999f, "0.0"},
        {0.9995f, "1.0"},
        {9.9995f, "10.0"},
        {99.99951f, "100.0"},
        {210.0f, "210.0"},
        {0.1f, "0.1"},
        {1e-10f, "0.0"},
        {1e10f, "10000000000.0"},
        {1e38f, "100000000000000000000000000000000000000.0"},
        // Nothing beyond the seven digits a single holds is shown or rounded on.
        {3445.000488f, "3445.0"},
        {-3445.000488f, "-3445.0"},
        {1424.563476f, "1424.563"},
        {999999.94f, "999999.9"},
        {16777216.0f, "16777220.0"},
        {123456792.0f, "123456800.0"},
        {kMaxSingle, "340282300000000000000000000000000000000.0"},
        // Where the direct rounding of the binary value gives way to the seven digits: the least
        // single, far below a place; a single whose seven digits are a half; 2^19 thousandths,
        // from where every value is near a half; 2^23, the first single without a fraction.
        {0x1p-149f, "0.0"},
        {0x1p-41f, "0.0"},
        {0.00049999997f, "0.001"},
        {524.287476f, "524.288"},
        {524.288513f, "524.289"},
        {262143.75f, "262143.8"},
        {8388607.5f, "8388608.0"},
        {8388608.0f, "8388608.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, Pattern::OneToThreeDecimals), c.expected) << c.value;
    }
}

// Below 10000 every text of the pattern has at most seven digits, and each is the text of its own
// single: whatever is typed with up to three places comes back as typed. Every text up to 256
// (the unit values, the bytes and just beyond them), then a sample up to the last, "9999.999".
TEST(pattern_test, texts_of_three_places_come_back_as_typed) {
    constexpr std::int32_t kEvery = 256'000;
    constexpr std::int32_t kLast = 9'999'999;
    constexpr std::int32_t kStride = 769;  // prime, so that the sample meets every last digit
    static_assert((kLast - kEvery) % kStride == 0, "the sample ends on the last text");
    for (std::int32_t thousandths = 0; thousandths <= kLast;
         thousandths += thousandths < kEvery ? 1 : kStride) {
        std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
        while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
        const std::string text = std::to_string(thousandths / 1000) + "." + fraction;
        const float value = ToSingle(LeadingNumber(text));
        ASSERT_EQ(FormatPattern(value, Pattern::OneToThreeDecimals), text);
        if (thousandths > 0) {
            ASSERT_EQ(FormatPattern(-value, Pattern::OneToThreeDecimals), "-" + text);
        }
    }
}

// A negative number too small to show any decimal is written as zero, without a minus sign,
// so that a panel never reads "-0.0".
TEST(pattern_test, negative_that_rounds_to_zero_has_no_sign) {
    EXPECT_EQ(FormatPattern(-0.0004f, Pattern::OneToThreeDecimals), "0.0");
    EXPECT_EQ(FormatPattern(-0.0f, Pattern::OneToThreeDecimals), "0.0");
    EXPECT_EQ(FormatPattern(-1e-30f, Pattern::OneToThreeDecimals), "0.0");
    EXPECT_EQ(FormatPattern(-0.0005f, Pattern::OneToThreeDecimals), "-0.001");
    EXPECT_EQ(FormatPattern(-0.4f, Pattern::Whole), "0");
    EXPECT_EQ(FormatPattern(-0.4f, Pattern::TwoDigitWhole), "00");
}

TEST(pattern_test, whole_numbers) {
    const FormatCase whole[] = {
        {1.0f, "1"}, {0.5f, "1"},   {1.5f, "2"},  {2.5f, "3"},       {-2.5f, "-3"},
        {0.0f, "0"}, {12.0f, "12"}, {0.49f, "0"}, {1234.4f, "1234"}, {123456792.0f, "123456800"},
    };
    for (const auto& c : whole) EXPECT_EQ(FormatPattern(c.value, Pattern::Whole), c.expected);
    const FormatCase two_digits[] = {
        {2.0f, "02"}, {0.0f, "00"}, {12.0f, "12"}, {123.0f, "123"}, {9.5f, "10"}, {-2.0f, "-02"},
    };
    for (const auto& c : two_digits) {
        EXPECT_EQ(FormatPattern(c.value, Pattern::TwoDigitWhole), c.expected);
    }
}

TEST(pattern_test, integers) {
    EXPECT_EQ(FormatPattern(std::int32_t{127}, Pattern::OneToThreeDecimals), "127.0");
    EXPECT_EQ(FormatPattern(std::int32_t{-1}, Pattern::OneToThreeDecimals), "-1.0");
    EXPECT_EQ(FormatPattern(std::int32_t{0}, Pattern::OneToThreeDecimals), "0.0");
    EXPECT_EQ(FormatPattern(std::int32_t{1}, Pattern::Whole), "1");
    EXPECT_EQ(FormatPattern(std::int32_t{2}, Pattern::TwoDigitWhole), "02");
    EXPECT_EQ(FormatPattern(std::int32_t{10}, Pattern::TwoDigitWhole), "10");
    EXPECT_EQ(FormatPattern(std::numeric_limits<std::int32_t>::min(), Pattern::Whole),
              "-2147483648");
}

TEST(pattern_test, non_finite_single_overflows) {
    for (float value :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(FormatPattern(value, Pattern::OneToThreeDecimals), OverflowError);
        EXPECT_THROW(FormatPattern(value, Pattern::Whole), OverflowError);
    }
}

TEST(hex_text_test, two_uppercase_digits_a_byte) {
    const struct {
        std::uint8_t byte;
        std::string_view digits;
    } cases[] = {{0, "00"}, {15, "0F"}, {16, "10"}, {128, "80"}, {255, "FF"}};
    for (const auto& c : cases) {
        char digits[2];
        EXPECT_EQ(WriteTwoHexDigits(c.byte, digits), digits + 2);
        EXPECT_EQ(std::string_view(digits, 2), c.digits);
    }
    for (int n = 0; n <= 255; ++n) {
        char expected[3];
        std::snprintf(expected, sizeof expected, "%02X", static_cast<unsigned>(n));
        char digits[2];
        WriteTwoHexDigits(static_cast<std::uint8_t>(n), digits);
        const std::string text(digits, 2);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(LeadingNumber("&h" + text), n);
    }
}

// The engine must read and write "." whatever locale the program runs in.
class locale_test : public ::testing::Test {
  protected:
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }

    static void ExpectPeriodOnly() {
        EXPECT_EQ(LeadingNumber("0.5"), 0.5);
        EXPECT_EQ(LeadingNumber("0,5"), 0.0);
        EXPECT_EQ(LeadingNumber("1,5e2"), 1.0);
        EXPECT_EQ(LeadingNumber("1.5e2"), 150.0);
        EXPECT_EQ(FormatPattern(0.50196f, Pattern::OneToThreeDecimals), "0.502");
        EXPECT_EQ(FormatPattern(-1234.5f, Pattern::OneToThreeDecimals), "-1234.5");
        EXPECT_EQ(FormatPattern(std::int32_t{1234567}, Pattern::OneToThreeDecimals), "1234567.0");
        EXPECT_EQ(FormatPattern(1234567.0f, Pattern::Whole), "1234567");
    }
};

struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(locale_test, comma_global_cpp_locale) {
    std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    ExpectPeriodOnly();
}

TEST_F(locale_test, comma_c_locale) {
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            found = true;
            break;
        }
    }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ExpectPeriodOnly();
}

}  // namespace
}  // namespace tintwright
