#include "cli/report.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/panel_report.h"

namespace tintwright::cli {
namespace {

std::string Json(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

TEST(report_test, json_string_escapes) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"#336699", "\"#336699\""},
        {"a\"b\\c/", "\"a\\\"b\\\\c/\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x00\x1f\x7f", 3), "\"\\u0000\\u001f\x7f\""},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
        {"\xc0\x80", "\"\\ufffd\\ufffd\""},                        // overlong
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // above U+10FFFF
        {"\xe2\x82", "\"\\ufffd\\ufffd\""},                        // cut short at the end
        {"\xe2\x82x", "\"\\ufffd\\ufffdx\""},                      // cut short before ASCII
        {"\xff", "\"\\ufffd\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Json(c.text), c.json);
    }
}

TEST(report_test, plain_report_of_a_fresh_form) {
    std::string out;
    AppendPlainReport(out, HeadlessForm{});
    testing::ExpectPlainReport(
        out, {"RGB\tRGB1\tRGB2\tRGB3", "HSV\tHSV1\tHSV2\tHSV3", "CMY\tCMY1\tCMY2\tCMY3",
              "CMYK\tCMYK1\tCMYK2\tCMYK3\tCMYK4", "YIQ\tYIQ1\tYIQ2\tYIQ3", "YUV\tYUV1\tYUV2\tYUV3",
              "HTML\tHTML1"});
}

TEST(report_test, json_error_object) {
    std::string out;
    AppendJsonError(out, "unknown panel \"x\"");
    EXPECT_EQ(out, "{\"error\": \"unknown panel \\\"x\\\"\"}\n");
}

}  // namespace
}  // namespace tintwright::cli
