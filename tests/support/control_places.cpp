// Prints, as bash for the end-to-end scripts to source, where every control of the two windows
// is: run at build time, so that a control moved in a window's layout table moves the scripts'
// clicks with it. In pixels of the window's client area at a scale of 1, placed as the windows
// place their widgets (window_units/placed_controls.h): a control inside a frame at the frame's
// place plus its own, each turned into pixels on its own. Keys are the window ("main" or
// "capture") and the control's object name, an array element's without its parentheses
// ("main.TRGB0" for "TRGB(0)") so that a script needs no quoting:
//   at[KEY]="X Y"                      the control's centre (halves dropped)
//   rect[KEY]="LEFT TOP WIDTH HEIGHT"  the control's place; rect[main], rect[capture] the windows'
// and one point that is no centre, at[capture.Grab.bottom].

#include <iostream>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "capture/screen_cap_layout.h"
#include "main_window/main_form_layout.h"
#include "window_units/layout_table.h"
#include "window_units/twips.h"

namespace tintwright {
namespace {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

Place PlaceInWindow(std::span<const ControlEntry> rows, const ControlEntry& entry) {
    Place place{TwipsToPixels(entry.left), TwipsToPixels(entry.top), TwipsToPixels(entry.width),
                TwipsToPixels(entry.height)};
    if (!entry.container.empty()) {
        const Place outer =
            PlaceInWindow(rows, rows[RowOf(rows, entry.container, ControlKind::Frame)]);
        place.left += outer.left;
        place.top += outer.top;
    }
    return place;
}

std::string KeyOf(std::string_view window, std::string_view name) {
    std::string key = std::string(window) + '.';
    for (const char c : name) {
        if (c != '(' && c != ')') key += c;
    }
    return key;
}

struct Places {
    std::map<std::string, std::string> centres, rects;

    // False when two controls would share a key.
    bool AddWindow(std::string_view window, int widthTwips, int heightTwips,
                   std::span<const ControlEntry> rows) {
        rects[std::string(window)] =
            Rect({0, 0, TwipsToPixels(widthTwips), TwipsToPixels(heightTwips)});
        for (const ControlEntry& entry : rows) {
            const std::string key = KeyOf(window, entry.name);
            const Place place = PlaceInWindow(rows, entry);
            if (!rects.emplace(key, Rect(place)).second) return false;
            centres[key] = Point(place.left + place.width / 2, place.top + place.height / 2);
        }
        return true;
    }

    static std::string Point(int x, int y) { return std::to_string(x) + ' ' + std::to_string(y); }
    static std::string Rect(const Place& place) {
        return Point(place.left, place.top) + ' ' + Point(place.width, place.height);
    }
};

void Print(std::string_view array, const std::map<std::string, std::string>& entries) {
    std::cout << "declare -gA " << array << "=(\n";
    for (const auto& [key, value] : entries) {
        std::cout << "    [" << key << "]=\"" << value << "\"\n";
    }
    std::cout << ")\n";
}

int Run() {
    Places places;
    if (!places.AddWindow("main", kClientWidthTwips, kClientHeightTwips, kMainFormControls) ||
        !places.AddWindow("capture", kScreenCapWidthTwips, kScreenCapHeightTwips,
                          kScreenCapControls)) {
        std::cerr << "control_places: two controls of a window share a key\n";
        return 1;
    }
    // In the capture picture, on its middle column a dozen pixels above the box's bottom edge:
    // inside the box's border, where the copy of a screen shows the screen's bottom edge, which
    // the scripts keep clear of windows.
    const Place grab =
        PlaceInWindow(kScreenCapControls,
                      kScreenCapControls[RowOf(kScreenCapControls, "Grab", ControlKind::Picture)]);
    places.centres["capture.Grab.bottom"] =
        Places::Point(grab.left + grab.width / 2, grab.top + grab.height - 12);

    std::cout << "# shellcheck shell=bash disable=SC2034\n"
                 "# Where the windows' controls are, written by the build from their layout tables "
                 "(see\n# tests/support/control_places.cpp): do not edit.\n";
    Print("at", places.centres);
    Print("rect", places.rects);
    return 0;
}

}  // namespace
}  // namespace tintwright

int main() { return tintwright::Run(); }
