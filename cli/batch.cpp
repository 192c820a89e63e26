#include "cli/batch.h"

#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_reader.h"
#include "cli/panel_input.h"
#include "cli/report.h"

namespace tintwright::cli {
namespace {

// Output leaves in blocks of about this size: large enough that the stream is called rarely,
// small enough to stay in cache.
constexpr std::size_t kBlockSize = 64 * 1024;

// The answers so far; `done` marks where the last whole answer ends.
class Answers {
  public:
    explicit Answers(std::ostream& out) : out_(out) { buffer_.reserve(kBlockSize + 1024); }
    std::string& buffer() { return buffer_; }
    void EndAnswer() { done_ = buffer_.size(); }
    // Sends the whole answers; false once the output has failed.
    bool Send() {
        buffer_.resize(done_);  // shrinking: no allocation, even when memory has run out
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        out_.flush();
        buffer_.clear();
        done_ = 0;
        return static_cast<bool>(out_);
    }
    bool Full() const { return done_ >= kBlockSize; }

  private:
    std::ostream& out_;
    std::string buffer_;
    std::size_t done_ = 0;
};

// Splits at tabs into reused storage; views point into `line`. False past kMaxFields. The fields
// are short, so they are scanned in place rather than searched by a call for each.
bool SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    const char* start = line.data();
    const char* const end = start + line.size();
    for (const char* at = start;; ++at) {
        if (at != end && *at != '\t') continue;
        if (fields.size() == kMaxFields) return false;
        fields.emplace_back(start, static_cast<std::size_t>(at - start));
        if (at == end) return true;
        start = at + 1;
    }
}

// The bytes a line may not hold for the plain report, each with its line's error.
struct PlainOutlaw {
    char byte;
    std::string_view error;
};
constexpr PlainOutlaw kPlainOutlaws[] = {
    {'\r', "the line holds a carriage return; use --json for such texts"},
    {'\0', "the line holds a NUL byte; use --json for such texts"},
};

// Converts one line after another, each from the same start-up.
class LineConverter {
  public:
    LineConverter(bool decimal, bool json)
        : started_(StartedWindow(decimal)), scratch_(started_), json_(json) {
        fields_.reserve(kMaxFields);
    }

    void AppendAnswer(std::string& out, LineKind kind, std::string_view text) {
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);  // CRLF input
        }
        if (kind == LineKind::TooLong) {
            return AppendError(out, tooLong_);
        }
        // The plain report separates lines with line feeds; a carriage return echoed into it
        // (in a text, or the panel name of an error) would read back as a line break, and a NUL
        // byte ends the line for every reader that takes it as a C string. JSON escapes both.
        if (!json_) {
            for (const PlainOutlaw& outlaw : kPlainOutlaws) {
                if (text.find(outlaw.byte) != std::string_view::npos) {
                    return AppendError(out, outlaw.error);
                }
            }
        }
        if (!SplitFields(text, fields_)) {
            return AppendError(out, tooManyFields_);
        }
        const Panel* panel = ResolvePanel(fields_.front(), fields_.size() - 1, message_);
        if (panel == nullptr) {
            return AppendError(out, message_);
        }
        scratch_ = started_;
        const auto texts = std::span<const std::string_view>(fields_).subspan(1);
        if (const std::optional<std::string> failure = TypeAndTranslate(scratch_, *panel, texts)) {
            AppendError(out, *failure);
        } else if (json_) {
            AppendJsonReport(out, scratch_.form);
        } else {
            AppendPlainReport(out, scratch_.form);
            out += '\n';
        }
    }

  private:
    void AppendError(std::string& out, std::string_view message) const {
        if (json_) {
            AppendJsonError(out, message);
            return;
        }
        out += "error\t";
        out += message;
        out += "\n\n";
    }

    const HeadlessWindow started_;
    HeadlessWindow scratch_;
    bool json_;
    std::vector<std::string_view> fields_;
    std::string message_;
    const std::string tooLong_ =
        "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
    const std::string tooManyFields_ =
        "the line has more than " + std::to_string(kMaxFields) + " fields";
};

// While it stands, an allocation that fails throws, whatever handler the program set for the
// rest of its run: the batch's loop reports running out itself.
class ThrowingAllocations {
  public:
    ThrowingAllocations() : before_(std::set_new_handler(nullptr)) {}
    ThrowingAllocations(const ThrowingAllocations&) = delete;
    ThrowingAllocations& operator=(const ThrowingAllocations&) = delete;
    ~ThrowingAllocations() { std::set_new_handler(before_); }

  private:
    std::new_handler before_;
};

}  // namespace

BatchResult RunBatch(std::istream& in, std::ostream& out, bool decimal, bool json) {
    LineConverter converter(decimal, json);
    LineReader reader(in, kMaxLineBytes);
    Answers answers(out);
    std::uint64_t answered = 0;
    const auto sendBeforeWaiting = [&answers] { return answers.Send(); };
    const ThrowingAllocations reported;
    try {
        for (LineKind kind; (kind = reader.Next(sendBeforeWaiting)) != LineKind::End;) {
            converter.AppendAnswer(answers.buffer(), kind, reader.line());
            answers.EndAnswer();
            ++answered;
            if (answers.Full() && !answers.Send()) {
                return {BatchEnd::StreamFailed, answered};
            }
        }
    } catch (const std::bad_alloc&) {
        answers.Send();
        return {BatchEnd::OutOfMemory, answered};
    }
    const bool sent = answers.Send();
    return {sent && !in.bad() ? BatchEnd::Done : BatchEnd::StreamFailed, answered};
}

}  // namespace tintwright::cli
