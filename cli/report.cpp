#include "cli/report.h"

#include <array>
#include <cstdint>

namespace tintwright::cli {
namespace {

struct Section {
    std::string_view name;
    FieldArray array;
};

constexpr std::array<Section, kFieldArrayCount> kSections = {{
    {"RGB", FieldArray::TRGB},
    {"HSV", FieldArray::THSV},
    {"CMY", FieldArray::TCMY},
    {"CMYK", FieldArray::TCMYK},
    {"YIQ", FieldArray::TYIQ},
    {"YUV", FieldArray::TYUV},
    {"HTML", FieldArray::THTML},
}};

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;   // the range of the second byte excludes overlong forms and
    std::uint8_t high = 0xBF;  // surrogates, and code points above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Stands in a JSON string as it is.
bool IsPlainAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

void AppendControlEscape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
    }
}

}  // namespace

void AppendPlainReport(std::string& out, const HeadlessForm& form) {
    for (const Section& section : kSections) {
        out += section.name;
        for (int index = 0; index < FieldCount(section.array); ++index) {
            out += '\t';
            out += form.TextRef(section.array, index);
        }
        out += '\n';
    }
}

void AppendJsonReport(std::string& out, const HeadlessForm& form) {
    out += '{';
    for (const Section& section : kSections) {
        if (section.array != FieldArray::TRGB) {
            out += ", ";
        }
        AppendJsonString(out, section.name);
        out += ": [";
        for (int index = 0; index < FieldCount(section.array); ++index) {
            if (index > 0) {
                out += ", ";
            }
            AppendJsonString(out, form.TextRef(section.array, index));
        }
        out += ']';
    }
    out += "}\n";
}

void AppendJsonError(std::string& out, std::string_view message) {
    out += "{\"error\": ";
    AppendJsonString(out, message);
    out += "}\n";
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20) {
            AppendControlEscape(out, c);
            ++i;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            // Field texts are nearly always plain ASCII: take the whole run in one append.
            std::size_t end = i + 1;
            while (end < text.size() && IsPlainAscii(text[end])) {
                ++end;
            }
            out.append(text.substr(i, end - i));
            i = end;
        } else if (const std::size_t length = Utf8SequenceLength(text.substr(i))) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\ufffd";
            ++i;
        }
    }
    out += '"';
}

}  // namespace tintwright::cli
