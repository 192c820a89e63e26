#include "cli/batch.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/panel_input.h"
#include "cli/report.h"

namespace tintwright::cli {
namespace {

// Output leaves in blocks of about this size: large enough that the stream is called rarely,
// small enough to stay in cache.
constexpr std::size_t kBlockSize = 64 * 1024;

// Splits at tabs into reused storage; views point into `line`.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

void AppendError(std::string& out, std::string_view message, bool json) {
    if (json) {
        AppendJsonError(out, message);
        return;
    }
    out += "error\t";
    out += message;
    out += "\n\n";
}

}  // namespace

bool RunBatch(std::istream& in, std::ostream& out, bool decimal, bool json) {
    // Every line starts from the same start-up, so it is worked out once and copied.
    const Window started = StartedWindow(decimal);
    Window scratch = started;
    std::string line;
    std::string buffer;
    std::string message;
    std::vector<std::string_view> fields;
    buffer.reserve(kBlockSize + 1024);

    while (std::getline(in, line)) {
        std::string_view text = line;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);  // CRLF input
        }
        SplitFields(text, fields);
        const std::span<const std::string_view> texts = std::span(fields).subspan(1);
        const Panel* panel = ResolvePanel(fields.front(), texts.size(), message);
        if (panel == nullptr) {
            AppendError(buffer, message, json);
        } else {
            scratch = started;
            if (const std::optional<std::string> failure =
                    TypeAndTranslate(scratch, *panel, texts)) {
                AppendError(buffer, *failure, json);
            } else if (json) {
                AppendJsonReport(buffer, scratch.form);
            } else {
                AppendPlainReport(buffer, scratch.form);
                buffer += '\n';
            }
        }
        if (buffer.size() >= kBlockSize) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
            if (!out) {
                return false;  // nothing more could reach the output
            }
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    out.flush();
    return !in.bad() && static_cast<bool>(out);
}

}  // namespace tintwright::cli
