#pragma once
// The named colors of CSS, and the one keyword that names a color with alpha, "transparent",
// which is black once its alpha is dropped.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tintwright::css {

// 0xRRGGBB of the name, given in lowercase; nothing for a name that is none of them.
std::optional<std::uint32_t> NamedColor(std::string_view lowercase);

}  // namespace tintwright::css
