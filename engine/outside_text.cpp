#include "engine/outside_text.h"

#include "engine/utf8.h"

namespace tintwright {

std::string QuotedOutsideText(std::string_view text) {
    std::size_t bytes = 0;
    for (std::size_t characters = 0; characters < kQuotedLimit && bytes < text.size();
         ++characters) {
        const std::size_t length = Utf8SequenceLength(text.substr(bytes));
        bytes += length == 0 ? 1 : length;
    }
    if (bytes == text.size()) return std::string(text);
    return std::string(text.substr(0, bytes)) + "...";
}

}  // namespace tintwright
