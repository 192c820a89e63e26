/*
 * Builds the list of models from the table's rows, and spells small counts as words.
 */
#include "panels/model_names.h"

#include <array>

namespace tintwright {
namespace {

std::string Named(const PanelRow& row, ModelNaming naming) {
    // A row without prose goes by its label, and its aside is dropped too.
    if (naming == ModelNaming::Label || row.prose.empty()) return std::string(row.label);
    std::string name(row.prose);
    if (naming == ModelNaming::ProseAndAside && !row.proseAside.empty()) {
        name += " (" + std::string(row.proseAside) + ")";
    }
    return name;
}

}  // namespace

std::string CountWord(std::size_t count) {
    constexpr std::array<std::string_view, 13> kWords = {
        "no",    "one",   "two",  "three", "four",   "five",   "six",
        "seven", "eight", "nine", "ten",   "eleven", "twelve",
    };
    // 12 gives "twelve", 13 gives "13".
    return count < kWords.size() ? std::string(kWords[count]) : std::to_string(count);
}

std::string ModelList(std::span<const PanelRow> rows, ModelNaming naming) {
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Three rows read "A, B and C", two "A and B"; no rows give an empty text.
        if (i > 0) list += i + 1 == rows.size() ? " and " : ", ";
        list += Named(rows[i], naming);
    }
    return list;
}

}  // namespace tintwright
