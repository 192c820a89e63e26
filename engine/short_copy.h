#pragma once
// Copies of the short texts that panels hold, without a call: the refresh writes every field's
// text each time it runs and the command line's batch copies each into its answer, where a call
// to the C library's copy would cost more than the copy itself.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tintwright {

// The longest text copied in moves of fixed size.
inline constexpr std::size_t kShortCopyBytes = 24;

// Copies `text` to `to` and gives the end of the copy. Up to kShortCopyBytes in a few moves of
// fixed size that may overlap, which the compiler makes plain loads and stores; a longer text by
// the C library.
inline char* CopyText(std::string_view text, char* to) {
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n > kShortCopyBytes) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        if (n > 16) std::memcpy(to + 8, from + 8, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
    return to + n;
}

}  // namespace tintwright
