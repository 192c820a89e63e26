#include "cli/report.h"

#include <array>
#include <cstdint>

#include "engine/short_copy.h"
#include "engine/utf8.h"
#include "panels/panel_table.h"

namespace tintwright::cli {
namespace {

// The bytes that stand in a JSON string as they are, by value.
constexpr std::array<bool, 256> kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0x20; byte < 0x80; ++byte) plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

bool IsPlainAscii(char c) { return kPlainAscii[static_cast<unsigned char>(c)]; }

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

// A report as the pieces that stand before, between and after the fields' texts, in field order,
// made once from the panel table, so that writing one is its texts and these pieces put in turn
// into room made in one step.
class Layout {
  public:
    struct Punctuation {
        std::string_view start;        // before the first panel
        std::string_view gap;          // between two panels
        std::string_view beforeLabel;  // each panel's label stands between these two
        std::string_view afterLabel;
        std::string_view between;  // between two texts of a panel
        std::string_view end;      // after each panel's last text
        std::string_view finish;   // after the last panel
    };

    explicit Layout(const Punctuation& marks) {
        std::string piece(marks.start);
        std::size_t field = 0;
        for (const PanelRow& panel : kPanels) {
            if (&panel != &kPanels.front()) piece += marks.gap;
            piece += marks.beforeLabel;
            piece += panel.label;
            piece += marks.afterLabel;
            for (int index = 0; index < panel.fields.Count(); ++index) {
                if (index > 0) piece = marks.between;
                Keep(field++, piece);
            }
            piece = marks.end;
        }
        piece += marks.finish;
        Keep(field, piece);
    }

    void Write(std::string& out, const FieldTexts& texts) const {
        std::size_t size = fixed_;
        for (std::size_t field = 0; field < kFieldTotal; ++field) size += texts[field].size();
        out.resize(out.size() + size);
        char* next = out.data() + (out.size() - size);
        for (std::size_t field = 0; field < kFieldTotal; ++field) {
            next = CopyText(pieces_[field], next);
            next = CopyText(texts[field], next);
        }
        CopyText(pieces_[kFieldTotal], next);
    }

  private:
    void Keep(std::size_t at, const std::string& piece) {
        pieces_[at] = piece;
        fixed_ += piece.size();
    }

    std::array<std::string, kFieldTotal + 1> pieces_;
    std::size_t fixed_ = 0;
};

// "RGB\t0.2\t0.4\t0.6\nHSV\t..." and {"RGB": ["0.2", "0.4", "0.6"], "HSV": [...], ...}.
const Layout& PlainLayout() {
    static const Layout layout({.start = "",
                                .gap = "",
                                .beforeLabel = "",
                                .afterLabel = "\t",
                                .between = "\t",
                                .end = "\n",
                                .finish = ""});
    return layout;
}
const Layout& JsonLayout() {
    static const Layout layout({.start = "{",
                                .gap = ", ",
                                .beforeLabel = "\"",
                                .afterLabel = "\": [\"",
                                .between = "\", \"",
                                .end = "\"]",
                                .finish = "}\n"});
    return layout;
}

// Whether every text stands in a JSON string as it is.
bool AllPlain(const FieldTexts& texts) {
    bool plain = true;  // gathered without a branch for each byte
    for (std::size_t field = 0; field < kFieldTotal; ++field) {
        for (const char c : texts[field]) plain &= IsPlainAscii(c);
    }
    return plain;
}

// The JSON object of a form whose texts need escapes, piece by piece.
void AppendEscapedJsonReport(std::string& out, const HeadlessForm& form) {
    out += '{';
    for (const PanelRow& panel : kPanels) {
        if (&panel != &kPanels.front()) {
            out += ", ";
        }
        AppendJsonString(out, panel.label);
        out += ": [";
        for (int index = 0; index < panel.fields.Count(); ++index) {
            if (index > 0) {
                out += ", ";
            }
            AppendJsonString(out, form.TextView(panel.array, index));
        }
        out += ']';
    }
    out += "}\n";
}

}  // namespace

void AppendPlainReport(std::string& out, const HeadlessForm& form) {
    PlainLayout().Write(out, form.Texts());
}

void AppendJsonReport(std::string& out, const HeadlessForm& form) {
    // The texts the refresh writes, and nearly all typed ones, need no escape: then the object
    // is its pieces and its texts as they stand.
    if (AllPlain(form.Texts())) {
        JsonLayout().Write(out, form.Texts());
    } else {
        AppendEscapedJsonReport(out, form);
    }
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
