// Which way each kind of session copies its screen: never the X root window of a Wayland
// session, which most compositors leave black.

#include <gtest/gtest.h>

#include <QString>

#include "platform/screen_copy_way.h"

namespace {

using tintwright::platform::ChooseScreenCopyWay;
using tintwright::platform::ScreenCopyWay;

struct Session {
    const char* platform;
    const char* waylandDisplay;
    const char* sessionType;
    ScreenCopyWay way;
};

TEST(ScreenCopyWay, FollowsTheSessionNotOnlyTheQtPlatform) {
    const Session sessions[] = {
        {"xcb", "", "", ScreenCopyWay::X11Copy},
        {"xcb", "", "x11", ScreenCopyWay::X11Copy},
        {"xcb", "", "tty", ScreenCopyWay::X11Copy},
        {"xcb", "wayland-0", "", ScreenCopyWay::Portal},
        {"xcb", "", "wayland", ScreenCopyWay::Portal},
        {"xcb", "wayland-1", "wayland", ScreenCopyWay::Portal},
        {"wayland", "wayland-0", "wayland", ScreenCopyWay::Portal},
        {"wayland", "", "", ScreenCopyWay::Portal},
        {"wayland-egl", "wayland-0", "", ScreenCopyWay::Portal},
        // Qt's own screens: nothing of the session is read.
        {"offscreen", "wayland-0", "wayland", ScreenCopyWay::X11Copy},
        {"offscreen", "", "", ScreenCopyWay::X11Copy},
    };
    for (const Session& s : sessions) {
        EXPECT_EQ(ChooseScreenCopyWay(QString::fromLatin1(s.platform),
                                      QString::fromLatin1(s.waylandDisplay),
                                      QString::fromLatin1(s.sessionType)),
                  s.way)
            << s.platform << " / " << s.waylandDisplay << " / " << s.sessionType;
    }
}

}  // namespace
