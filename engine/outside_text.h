#pragma once
// Text from elsewhere (a paste, an argument, a batch line) quoted in a message: its length is
// the sender's, so a message quotes at most kQuotedLimit characters of it, then "...".

#include <cstddef>
#include <string>
#include <string_view>

namespace tintwright {

inline constexpr std::size_t kQuotedLimit = 200;

// The UTF-8 `text` whole when it has at most kQuotedLimit characters (a byte that starts no
// well-formed sequence counts as one), else its first kQuotedLimit and "...".
std::string QuotedOutsideText(std::string_view text);

}  // namespace tintwright
