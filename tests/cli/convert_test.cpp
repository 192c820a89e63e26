#include "cli/convert.h"

#include "cli/batch.h"
#include "tests/cli/convert_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "panels/command_messages.h"
#include "panels/panel_table.h"
#include "tests/cli/panel_report.h"

namespace tintwright::cli {
namespace {

using testing::ExpectJsonReport;
using testing::ExpectPlainReport;

// Every panel's texts, a line each (the refresh's own table pins the values of other colors).
TEST(convert_test, one_shot_prints_every_panel_a_line) {
    const Result result = Convert({"--decimal", "rgb", "51", "102", "153"});
    EXPECT_EQ(result.status, 0);
    ExpectPlainReport(result.out,
                      {"RGB\t51\t102\t153", "HSV\t210.0\t169.0\t153.0", "CMY\t203.0\t152.0\t101.0",
                       "CMYK\t101.0\t50.0\t0.0\t101.0", "YIQ\t92.0\t-46.0\t4.0",
                       "YUV\t92.0\t60.0\t-41.0", "HTML\t#336699"});
    EXPECT_EQ(result.err, "");
}

TEST(convert_test, one_shot_other_panels) {
    struct Case {
        std::vector<std::string_view> args;
        std::string rgbLine;
    };
    const Case cases[] = {
        {{"--decimal", "cmyk", "0", "0", "0", "255"}, "RGB\t0.0\t0.0\t0.0"},
        {{"--decimal", "cmyk", "255", "0", "0", "0"}, "RGB\t0.0\t255.0\t255.0"},
        {{"--decimal", "hsv", "120", "255", "255"}, "RGB\t0.0\t255.0\t0.0"},
        {{"cmy", "0.8", "0.6", "0.4"}, "RGB\t0.2\t0.4\t0.6"},
        {{"yiq", "1", "0", "-0.005"}, "RGB\t1.0\t1.0\t1.0"},
        {{"yuv", "0.5", "0.25", "-0.25"}, "RGB\t0.25\t0.579\t0.75"},
        {{"html", "#FF8000"}, "RGB\t1.0\t0.502\t0.0"},
        {{"--decimal", "html", "#FF8000"}, "RGB\t255.0\t128.0\t0.0"},
        {{"HTML", "#FF8000"}, "RGB\t1.0\t0.502\t0.0"},  // as a report line names it
        {{"cmy", "--decimal", "0", "255", "255"}, "RGB\t255.0\t0.0\t0.0"},  // options may follow
        // Texts from which the leading number reads a digit are texts, not options.
        {{"yuv", "0.5", "-0.25", "-.25"}, "RGB\t0.25\t0.676\t0.25"},
        {{"cmy", "-  2.65", "0.5", "0.5"}, "RGB\t3.65\t0.5\t0.5"},
        {{"rgb", "- 1", "- .5e1", "-0"}, "RGB\t- 1\t- .5e1\t-0"},
        {{"--", "rgb", "-x", "-", "--json"}, "RGB\t-x\t-\t--json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Result result = Convert(c.args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(FirstLine(result.out), c.rgbLine);
        EXPECT_EQ(result.err, "");
    }
}

TEST(convert_test, one_shot_json) {
    const Result result = Convert({"--json", "--decimal", "rgb", "51", "102", "153"});
    EXPECT_EQ(result.status, 0);
    ExpectJsonReport(
        result.out,
        {"\"RGB\": [\"51\", \"102\", \"153\"]", "\"HSV\": [\"210.0\", \"169.0\", \"153.0\"]",
         "\"CMY\": [\"203.0\", \"152.0\", \"101.0\"]",
         "\"CMYK\": [\"101.0\", \"50.0\", \"0.0\", \"101.0\"]",
         "\"YIQ\": [\"92.0\", \"-46.0\", \"4.0\"]", "\"YUV\": [\"92.0\", \"60.0\", \"-41.0\"]",
         "\"HTML\": [\"#336699\"]"});
}

TEST(convert_test, json_escapes_typed_texts) {
    const Result result = Convert({"--json", "rgb", "a\"b\\", "\x01\xff", "\xc3\xa9"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("{\"RGB\": [\"a\\\"b\\\\\", \"\\u0001\\ufffd\", \"\xc3\xa9\"], ", 0),
              0u)
        << result.out;
}

TEST(convert_test, one_shot_failures_go_to_standard_error) {
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    const std::string overflow(kOverflowMessage);
    const Case cases[] = {
        {{"html", "#FFF"}, std::string(kHtmlLengthMessage)},
        {{"--json", "html", "#FFF"}, std::string(kHtmlLengthMessage)},
        {{"--decimal", "rgb", "40000", "0", "0"}, overflow},
        {{"--decimal", "rgb", "0", "-32768", "0"}, overflow},
        {{"--decimal", "cmyk", "1", "32767", "0", "1"}, overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Result result = Convert(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + "\n");
    }
}

TEST(convert_test, wrong_usage_exits_2_with_one_line_and_a_pointer_to_the_help) {
    struct Case {
        std::vector<std::string_view> args;
        std::string problem;
    };
    const Case cases[] = {
        {{"lab", "1", "2", "3"}, "unknown panel \"lab\""},
        {{"cmyk", "1", "2", "3"}, "cmyk takes 4 texts (C M Y K), got 3"},
        {{"html"}, "html takes 1 text (HTML), got 0"},
        {{"rgb", "1", "0", "0", "0"}, "rgb takes 3 texts (R G B), got 4"},
        {{"--hex", "rgb", "1", "0", "0"}, "unknown option \"--hex\""},
        {{"rgb", "-x", "0", "0"}, "unknown option \"-x\""},
        {{"rgb", "-.", "0", "0"}, "unknown option \"-.\""},  // no digit: no number
        {{"rgb", "--5", "0", "0"}, "unknown option \"--5\""},
        {{"rgb", "-&h", "0", "0"}, "unknown option \"-&h\""},
        {{"-v"}, "unknown option \"-v\""},
        {{"rgb", "0.5\t1", "0", "0"},
         "a TEXT holds a tab or a line break; use --json for such texts"},
        {{"html", "#FF\n8000"}, "a TEXT holds a tab or a line break; use --json for such texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const Result result = Convert(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "tintwright-convert: " + c.problem + "\nTry 'tintwright-convert --help'.\n");
    }
}

TEST(convert_test, help_and_version_go_to_standard_output) {
    for (const std::string_view option : {"--help", "-h"}) {
        const Result result = Convert({option});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.rfind("usage: tintwright-convert", 0), 0u);
        EXPECT_EQ(result.err, "");
    }
    for (const std::string_view option : {"--version", "-V"}) {
        const Result result = Convert({"rgb", option});  // wherever it stands
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "tintwright-convert 1.02\n");
        EXPECT_EQ(result.err, "");
    }
    // Every panel the command line takes, with its fields in the order they are typed, filled
    // into lines of 80 columns at most: "  rgb R G B, hsv H S V, ...".
    std::string panels;
    for (const PanelRow& row : kPanels) {
        panels += (panels.empty() ? "  " : ", ") + std::string(row.name);
        for (const Field& field : row.fields) panels += " " + std::string(field.name);
    }
    const std::string help = Convert({"--help"}).out;
    EXPECT_NE(help.find("\n  rgb R G B, hsv H S V, cmy C M Y, cmyk C M Y K, yiq Y I Q, yuv Y U V"),
              std::string::npos);
    const std::string intro = "in field order:\n";
    const std::size_t from = help.find(intro);
    ASSERT_NE(from, std::string::npos);
    std::string listed = help.substr(from + intro.size());
    listed = listed.substr(0, listed.find("\nor a CSS color"));
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    for (std::size_t at = listed.find(",\n  "); at != std::string::npos;
         at = listed.find(",\n  ")) {
        listed.replace(at, 4, ", ");
    }
    EXPECT_EQ(listed, panels);
}

TEST(convert_test, batch_is_each_line_converted_from_start_up) {
    const std::vector<std::vector<std::string_view>> lines = {
        {"rgb", "1", "0", "0"},      {"cmyk", "0", "0", "0", "255"},
        {"hsv", "120", "1", "1"},    {"html", "#336699"},
        {"rgb", "", "", ""},         {"yiq", "-0.5", "0", "0"},
        {"rgb", "128", "128", "128"}};
    for (const bool decimal : {false, true}) {
        SCOPED_TRACE(decimal);
        std::string input;
        std::string expected;
        for (const auto& line : lines) {
            std::vector<std::string_view> args;
            if (decimal) {
                args.push_back("--decimal");
            }
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i > 0) {
                    input += '\t';
                }
                input += line[i];
                args.push_back(line[i]);
            }
            input += '\n';
            expected += Convert(args).out + "\n";
        }
        const Result result = Convert(
            decimal ? std::vector<std::string_view>{"--decimal"} : std::vector<std::string_view>{},
            input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.err, "");
    }
}

TEST(convert_test, batch_reports_failures_and_goes_on) {
    const std::string input =
        "html\t#FFF\n"
        "rgb\t40000\t0\t0\r\n"  // CRLF: the "\r" is no part of the last text
        "lab\t1\t2\t3\n"
        "cmyk\t1\t2\t3\n"
        "\n"
        "html\t#000000";  // no line feed at the end
    const Result result = Convert({"--decimal"}, input);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::string errors = "error\t" + std::string(kHtmlLengthMessage) + "\n\n" + "error\t" +
                               std::string(kOverflowMessage) + "\n\n" +
                               "error\tunknown panel \"lab\"\n\n"
                               "error\tcmyk takes 4 texts (C M Y K), got 3\n\n"
                               "error\tunknown panel \"\"\n\n";
    ASSERT_EQ(result.out.substr(0, errors.size()), errors);
    ASSERT_TRUE(result.out.ends_with("\n\n"));
    ExpectPlainReport(std::string_view(result.out)
                          .substr(errors.size())
                          .substr(0, result.out.size() - errors.size() - 1),
                      {"RGB\t0.0\t0.0\t0.0", "HSV\t-1.0\t0.0\t0.0", "CMY\t255.0\t255.0\t255.0",
                       "CMYK\t0.0\t0.0\t0.0\t255.0", "YIQ\t0.0\t0.0\t0.0", "YUV\t0.0\t0.0\t0.0",
                       "HTML\t#000000"});
}

TEST(convert_test, batch_crlf_is_stripped_from_the_last_text_only) {
    EXPECT_EQ(Convert({}, "rgb\t1\t0\t0\r\n").out, Convert({}, "rgb\t1\t0\t0\n").out);
    EXPECT_EQ(FirstLine(Convert({"--json"}, "rgb\t1\t0\t0\r\r\n").out),
              FirstLine(Convert({"--json", "rgb", "1", "0", "0\r"}).out));
}

// Lines that a hostile or careless writer sends: each gets its error entry, and the next line is
// still converted.
TEST(convert_test, batch_answers_malformed_lines_and_goes_on) {
    const std::string limit(kMaxLineBytes - 5, 'x');  // with "html\t", exactly the limit
    const std::string tabs(kMaxFields - 1, '\t');
    const std::string carriageReturn =
        "error\tthe line holds a carriage return; use --json for such texts";
    const std::string nul = "error\tthe line holds a NUL byte; use --json for such texts";
    const std::string tooLong = "error\tthe line is longer than 1048576 bytes";
    struct Case {
        std::string line;
        std::string plain;  // the answer's first line
        std::string json;
    };
    const Case cases[] = {
        {"rgb\t0.5\r\t0\t0\n", carriageReturn, "{\"RGB\": [\"0.5\\r\", \"0\", \"0\"], "},
        {"rgb\t1\t0\t0\r\r\n", carriageReturn, "{\"RGB\": [\"1\", \"0\", \"0\\r\"], "},
        {"\rrgb\t1\t0\t0\n", carriageReturn, "{\"error\": \"unknown panel \\\"\\rrgb\\\"\"}"},
        // A NUL byte, in a text or in a panel's name that the error would echo.
        {std::string("rgb\t1\0\t0\t0\n", 11), nul, "{\"RGB\": [\"1\\u0000\", \"0\", \"0\"], "},
        {std::string("r\0gb\t1\t0\t0\n", 11), nul,
         "{\"error\": \"unknown panel \\\"r\\u0000gb\\\"\"}"},
        {"html\t" + limit + "\n", "error\tThere need to be exactly six hexadecimal characters",
         "{\"error\": \"There need to be exactly six hexadecimal characters"},
        {"html\t" + limit + "y\n", tooLong,
         "{\"error\": \"the line is longer than 1048576 bytes\"}"},
        {"html\t" + limit + std::string(3 * kMaxLineBytes, '\t') + "\n", tooLong,
         "{\"error\": \"the line is longer than 1048576 bytes\"}"},
        {"rgb" + tabs + "\n", "error\trgb takes 3 texts (R G B), got 63",
         "{\"error\": \"rgb takes 3 texts (R G B), got 63\"}"},
        {"rgb" + tabs + "\t\n", "error\tthe line has more than 64 fields",
         "{\"error\": \"the line has more than 64 fields\"}"},
    };
    const std::string next = "rgb\t0\t0\t1\n";
    const std::string nextPlain = Convert({"rgb", "0", "0", "1"}).out + "\n";
    const std::string nextJson = Convert({"--json", "rgb", "0", "0", "1"}).out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const Result plain = Convert({}, c.line + next);
        EXPECT_EQ(plain.status, 0);
        EXPECT_EQ(plain.out.rfind(c.plain, 0), 0u) << plain.out.substr(0, 200);
        EXPECT_TRUE(plain.out.ends_with("\n\n" + nextPlain)) << plain.out.substr(0, 200);
        const Result json = Convert({"--json"}, c.line + next);
        EXPECT_EQ(json.status, 0);
        EXPECT_EQ(json.out.rfind(c.json, 0), 0u) << json.out.substr(0, 200);
        EXPECT_TRUE(json.out.ends_with("}\n" + nextJson)) << json.out.substr(0, 200);
    }
    // A last line without a line feed is held to the same limit.
    EXPECT_EQ(Convert({}, "html\t" + limit + "y").out, tooLong + "\n\n");
}

TEST(convert_test, batch_json_is_one_object_per_line) {
    const Result result = Convert({"--json"}, "html\t#FF8000\nhtml\t#FFF\nx\n");
    EXPECT_EQ(result.status, 0);
    const std::string report = Convert({"--json", "html", "#FF8000"}).out;
    EXPECT_EQ(result.out,
              report +
                  "{\"error\": \"There need to be exactly six hexadecimal characters to convert "
                  "from HTML color. See documentation for more info.\"}\n"
                  "{\"error\": \"unknown panel \\\"x\\\"\"}\n");
}

// Input as a co-process writes it: one piece at a time, nothing more ready until the piece is
// taken. Records what the output held each time the program had to wait for more.
class PieceByPiece final : public std::streambuf {
  public:
    PieceByPiece(std::vector<std::string> pieces, const std::ostringstream& out)
        : pieces_(std::move(pieces)), out_(out) {}
    std::vector<std::string> heldAtEachWait;

  protected:
    int_type underflow() override {
        heldAtEachWait.push_back(out_.str());
        if (next_ == pieces_.size()) {
            return traits_type::eof();
        }
        std::string& piece = pieces_[next_++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

  private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    const std::ostringstream& out_;
};

TEST(convert_test, batch_answers_each_line_before_it_waits_for_more) {
    const std::string first = Convert({"rgb", "1", "0", "0"}).out + "\n";
    const std::string second = Convert({"html", "00FF00"}).out + "\n";
    const std::string third = Convert({"rgb", "0", "0", "1"}).out + "\n";
    std::ostringstream out;
    std::ostringstream err;
    PieceByPiece input({"rgb\t1\t0\t0\n", "html\t00", "FF00\nrgb\t0\t0\t1\n"}, out);
    std::istream in(&input);
    EXPECT_EQ(RunConvert({}, in, out, err), 0);
    EXPECT_EQ(input.heldAtEachWait,
              (std::vector<std::string>{"", first, first, first + second + third}));
}

TEST(convert_test, empty_batch_writes_nothing) {
    const Result result = Convert({}, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
}

// Stops taking output once a block of it could not be written, as a full disk would.
class FailingAfter final : public std::streambuf {
  public:
    explicit FailingAfter(std::streamsize room) : room_(room) {}
    std::streamsize taken = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        const std::streamsize take = std::min(n, room_ - taken);
        taken += take;
        return take;
    }
    int_type overflow(int_type c) override {
        return xsputn(nullptr, 1) == 1 ? traits_type::not_eof(c) : traits_type::eof();
    }

  private:
    std::streamsize room_;
};

TEST(convert_test, batch_stops_when_the_output_fails) {
    std::string input;
    for (int i = 0; i < 10000; ++i) {
        input += "rgb\t1\t0\t0\n";
    }
    std::istringstream in(input);
    FailingAfter sink(100);
    std::ostream out(&sink);
    std::ostringstream err;
    EXPECT_EQ(RunConvert({}, in, out, err), 1);
    EXPECT_EQ(err.str(), "tintwright-convert: reading the input or writing the output failed\n");
    EXPECT_LT(in.tellg(), static_cast<std::streamoff>(input.size()));  // it did not read on
}

TEST(convert_test, output_that_cannot_be_written_is_a_failure) {
    for (const auto& args :
         {std::vector<std::string_view>{"rgb", "1", "0", "0"}, std::vector<std::string_view>{}}) {
        std::istringstream in("rgb\t1\t0\t0\n");
        std::ostringstream out;
        std::ostringstream err;
        out.setstate(std::ios::badbit);
        EXPECT_EQ(RunConvert(args, in, out, err), 1);
        EXPECT_NE(err.str(), "");
    }
}

}  // namespace
}  // namespace tintwright::cli
