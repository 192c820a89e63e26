#pragma once
// The panels of a form as the command line prints them: tab-separated lines, or one JSON
// object. Both append to a caller's buffer so that a batch reuses one allocation.

#include <string>
#include <string_view>

#include "panels/headless_form.h"

namespace tintwright::cli {

// A line a panel, in the table's order, "RGB\t0.2\t0.4\t0.6", each ending in "\n".
void AppendPlainReport(std::string& out, const HeadlessForm& form);

// {"RGB": ["...", "...", "..."], ...}, a member a panel in the table's order, and "\n".
void AppendJsonReport(std::string& out, const HeadlessForm& form);

// {"error": "..."} and "\n".
void AppendJsonError(std::string& out, std::string_view message);

// A JSON string literal. Bytes that are not valid UTF-8 become U+FFFD, so the output is always
// valid JSON whatever was typed.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace tintwright::cli
