#pragma once
// The batch mode of tintwright-convert: each input line is PANEL and its TEXTs separated by
// tabs, converted from start-up on its own. It streams: one line is held at a time, the output
// goes out in blocks, and whatever is done goes out whenever the input has nothing more ready.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

namespace tintwright::cli {

// Longest line taken, in bytes before the line feed, and most tab-separated fields in one: far
// beyond any real line, and what keeps a hostile one from holding unbounded memory.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;
inline constexpr std::size_t kMaxFields = 64;

enum class BatchEnd {
    Done,
    StreamFailed,  // reading the input or writing the output failed
    OutOfMemory,   // the answers before the line that ran out were written
};

struct BatchResult {
    BatchEnd end;
    std::uint64_t answered;  // lines whose answer was written, or was to be written
};

// Writes, for each line, the seven report lines and an empty line, or "error", a tab, the
// message and an empty line; with `json` one JSON object per line instead. A malformed line
// (unknown panel, wrong number of texts, too long, a carriage return or a NUL byte inside it in
// plain output) gets an error entry too and the batch goes on. Memory that runs out within the loop
// over the lines ends it with the answers before that line written, whatever new-handler the
// program has set.
BatchResult RunBatch(std::istream& in, std::ostream& out, bool decimal, bool json);

}  // namespace tintwright::cli
