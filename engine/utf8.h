#pragma once
// Texts are UTF-8; where a character's bytes matter (the HTML length, JSON output) only
// well-formed sequences make a character of several bytes.

#include <cstddef>
#include <string_view>

namespace tintwright {

// The length of the well-formed UTF-8 sequence at the front of `text`, or 0 where there is none
// (an empty text, a stray byte, an overlong form, a surrogate, a value above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace tintwright
