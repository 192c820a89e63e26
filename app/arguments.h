#pragma once
// The window program's command line, read before Qt starts and before the display is checked,
// so that --help and --version answer with or without a display. The program's own options are
// those two; the options that Qt reads itself (its application classes and its X11 platform
// plugin) are listed here once, for the usage text, the manual page and this reading, and reach
// Qt as they stand. Any other argument is wrong usage.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/pick_output.h"

namespace tintwright::app {

inline constexpr std::string_view kProgramName = "tintwright";

// How one of Qt's options takes its value.
enum class QtValue {
    None,      // -reverse
    Next,      // -platform xcb: the argument after it
    Attached,  // -qmljsdebugger=port:1234: after an "=" in the same argument
    Either,    // -style fusion or -style=fusion
};

// Which part of Qt reads the option.
enum class QtReader { GuiApplication, Application, Xcb };

struct QtOption {
    std::string_view name;  // with one dash, as Qt documents it; Qt takes two dashes too
    QtValue value;
    std::string_view valueName;  // "NAME[:OPTIONS]"; empty for QtValue::None
    QtReader reader;
    std::string_view meaning;  // a few words for the usage text and the manual page
};

// Qt 6.4's options as QGuiApplication's and QApplication's constructors document them, with
// those that QGuiApplication and the xcb platform plugin read on X11 beside them.
inline constexpr std::array kQtOptions = {
    QtOption{"-platform", QtValue::Next, "NAME[:OPTIONS]", QtReader::GuiApplication,
             "the platform plugin, say xcb or wayland"},
    QtOption{"-platformpluginpath", QtValue::Next, "PATH", QtReader::GuiApplication,
             "the folder of the platform plugins"},
    QtOption{"-platformtheme", QtValue::Next, "THEME", QtReader::GuiApplication,
             "the platform theme"},
    QtOption{"-plugin", QtValue::Next, "PLUGIN", QtReader::GuiApplication,
             "one more plugin to load; may be repeated"},
    QtOption{"-qmljsdebugger", QtValue::Attached, "port:PORT[,block]", QtReader::GuiApplication,
             "the QML/JS debugger on that port"},
    QtOption{"-qwindowgeometry", QtValue::Next, "GEOMETRY", QtReader::GuiApplication,
             "the first window's geometry: 100x100+50+50"},
    QtOption{"-qwindowicon", QtValue::Next, "ICON", QtReader::GuiApplication, "the windows' icon"},
    QtOption{"-qwindowtitle", QtValue::Next, "TITLE", QtReader::GuiApplication,
             "the first window's title"},
    QtOption{"-reverse", QtValue::None, "", QtReader::GuiApplication, "right-to-left layout"},
    QtOption{"-session", QtValue::Next, "SESSION", QtReader::GuiApplication,
             "restores an earlier session"},
    QtOption{"-style", QtValue::Either, "STYLE", QtReader::Application, "the widget style"},
    QtOption{"-stylesheet", QtValue::Either, "FILE", QtReader::Application,
             "the style sheet in that file"},
    QtOption{"-widgetcount", QtValue::None, "", QtReader::Application,
             "counts the widgets left at the end"},
    QtOption{"-display", QtValue::Next, "HOST:SCREEN", QtReader::Xcb, "the X display"},
    QtOption{"-geometry", QtValue::Next, "GEOMETRY", QtReader::Xcb, "as -qwindowgeometry"},
    QtOption{"-title", QtValue::Next, "TITLE", QtReader::Xcb, "as -qwindowtitle"},
    QtOption{"-icon", QtValue::Next, "ICON", QtReader::Xcb, "as -qwindowicon"},
    QtOption{"-name", QtValue::Next, "NAME", QtReader::Xcb, "the windows' X11 instance name"},
    QtOption{"-visual", QtValue::Next, "ID", QtReader::Xcb, "the X11 visual to draw with"},
    QtOption{"-nograb", QtValue::None, "", QtReader::Xcb, "never grab the mouse or keyboard"},
    QtOption{"-dograb", QtValue::None, "", QtReader::Xcb, "grab them even under a debugger"},
};

enum class Request { Window, Pick, Help, Version, WrongUsage };

struct CommandLine {
    Request request = Request::Window;
    std::string problem;  // with WrongUsage: the one line that names the argument
    // The values of -platform and -display, the last of each as Qt takes it; none (-platform)
    // or empty (-display) when not given. The display check must see what Qt will use.
    std::optional<std::string_view> platform;
    std::string_view display;
    // -visual's id, which Qt reads as C reads a number (0x21, 33, 041); none when not given.
    std::optional<std::uint32_t> visual;
    // -stylesheet's file, the last given; none when not given.
    std::optional<std::string_view> styleSheet;
    // With Pick: the form printed (--format), and whether the text goes to the clipboard too.
    PickFormat format = PickFormat::Html;
    bool copy = false;
};

// `args` are the arguments after the program name.
CommandLine ReadCommandLine(std::span<const std::string_view> args);

// What the program is, its options, Qt's, and where the manual page is; lines ending in "\n".
std::string UsageText();

}  // namespace tintwright::app
