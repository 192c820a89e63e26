#pragma once
// Every control of the main window as the window is drawn up: name (also the widget's object
// name), kind, container, caption, place and size in twips, position in the tab order, and the
// name a screen reader says for it.

#include <span>
#include <string_view>

namespace tintwright {

inline constexpr int kClientWidthTwips = 7815;
inline constexpr int kClientHeightTwips = 6435;

enum class ControlKind { Frame, TextBox, Button, Label, Picture, Option, Check };

struct ControlEntry {
    std::string_view name;
    ControlKind kind;
    std::string_view container;  // empty: the window itself
    std::string_view caption;    // "&" marks the access key
    int left, top, width, height;
    int tab;
    std::string_view accessibleName;  // empty: the caption says it
};

// Containers come before the controls they hold.
std::span<const ControlEntry> MainFormControls();

}  // namespace tintwright
