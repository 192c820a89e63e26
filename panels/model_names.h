#pragma once
// The models named in running text, made from the panel table for every text that lists them:
// the window's usage text, its manual page, metainfo and desktop entry, the command line's
// manual page and completion, and the package's description. A row added to the table is in
// all of them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "panels/panel_table.h"

namespace tintwright {

// A count as a word ("seven"), from none to twelve; digits beyond.
std::string CountWord(std::size_t count);

enum class ModelNaming {
    Label,          // "RGB", "HTML"
    Prose,          // a row's prose name where it has one: "an HTML hexadecimal color"
    ProseAndAside,  // with the aside after it in brackets: "... color (“#” and six ...)"
};

// The rows' models in order, each named so, with commas between and "and" before the last:
// "RGB, HSV, ... and HTML" for the panels as they stand.
std::string ModelList(std::span<const PanelRow> rows, ModelNaming naming);

}  // namespace tintwright
