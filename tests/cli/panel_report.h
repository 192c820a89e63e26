#pragma once
// A report checked against the panel table and the lines written out in a test: one piece for
// each panel of the table, in its order and named by its label, and each piece written out
// exactly as it stands. So a test written before a panel was added still checks what it checked.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "panels/panel_table.h"

namespace tintwright::testing {

// The pieces of `text` between the separators.
inline std::vector<std::string> Pieces(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        pieces.emplace_back(text.substr(at, end - at));
        if (end == std::string_view::npos) return pieces;
        at = end + separator.size();
    }
}

// Each piece starts with its panel's label between `before` and `after`; the pieces in `known`
// are those of the panels they name.
inline void ExpectEveryPanel(const std::vector<std::string>& pieces, std::string_view before,
                             std::string_view after, const std::vector<std::string>& known) {
    ASSERT_EQ(pieces.size(), kPanelCount);
    std::size_t matched = 0;
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        const std::string name =
            std::string(before) + std::string(kPanels[i].label) + std::string(after);
        EXPECT_EQ(pieces[i].rfind(name, 0), 0u) << pieces[i];
        for (const std::string& piece : known) {
            if (piece.starts_with(name)) {
                EXPECT_EQ(pieces[i], piece);
                ++matched;
            }
        }
    }
    EXPECT_EQ(matched, known.size());
}

// A plain report: a line for each panel, "LABEL\tTEXT...\n".
inline void ExpectPlainReport(std::string_view report, const std::vector<std::string>& known) {
    SCOPED_TRACE(report);
    ASSERT_TRUE(report.ends_with('\n'));
    ExpectEveryPanel(Pieces(report.substr(0, report.size() - 1), "\n"), "", "\t", known);
}

// A JSON report: {"LABEL": ["TEXT", ...], ...} and a line feed; the known pieces are each
// panel's "LABEL": [...].
inline void ExpectJsonReport(std::string_view report, const std::vector<std::string>& known) {
    SCOPED_TRACE(report);
    ASSERT_TRUE(report.starts_with("{") && report.ends_with("]}\n"));
    std::vector<std::string> pieces = Pieces(report.substr(1, report.size() - 4), "], ");
    for (std::string& piece : pieces) piece += ']';
    ExpectEveryPanel(pieces, "\"", "\": [", known);
}

}  // namespace tintwright::testing
