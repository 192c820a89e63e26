#pragma once
// The batch mode of tintwright-convert: each input line is PANEL and its TEXTs separated by
// tabs, converted from start-up on its own. It streams: one line is held at a time, and the
// output goes out in blocks, so a million lines need no more memory than one.

#include <istream>
#include <ostream>

namespace tintwright::cli {

// Writes, for each line, the seven report lines and an empty line, or "error", a tab, the
// message and an empty line; with `json` one JSON object per line instead. A malformed line
// (unknown panel, wrong number of texts) gets an error entry too and the batch goes on. Gives
// false when reading or writing failed.
bool RunBatch(std::istream& in, std::ostream& out, bool decimal, bool json);

}  // namespace tintwright::cli
