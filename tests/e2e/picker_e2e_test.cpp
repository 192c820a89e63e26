// The precise picker end to end, with the program's own main window, capture window and screen
// source: a backdrop of the test's own (1-pixel columns and lines, and one unique pixel at a known
// place of the desktop) is grabbed with "Grab Screen", zoomed into with wheel notches over that
// place, clicked and taken with Ok, and the RGB fields must show the unique pixel's color exactly.
// The user acts through the X server with xdotool, as a person would; only on Qt's Wayland
// platform, where no client may move the pointer, are the events sent into the program.
//
// Each case is one ctest run (the case's name as the argument), under with_xvfb.sh --wm:
//   mouse_at_one_scale     one screen, at scale 1 or QT_SCALE_FACTOR=2
//   mouse_on_two_monitors  a unique pixel on each of two monitors of scales 1 and 2, picked from
//                          the first, then again once the window has moved to the second
//   mouse_through_portal   the stand-in portal on a private bus answers a PNG holding the pixel:
//                          xcb inside a Wayland session on Xvfb, or Qt's Wayland platform under
//                          with_weston.sh at QT_SCALE_FACTOR=2
//   keyboard_only          Tab, Enter, +, the arrow keys and Enter, no pointer at all
//   pick_through_portal    the pick from the frozen desktop on the portal's copy, as
//                          mouse_through_portal: an odd pixel of it clicked on the overlay
//   from_main_window       Ctrl+Shift+G with the capture window open: both hide, Esc changes
//                          nothing, then a click on the frozen desktop takes the unique pixel

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>

#include "capture/desktop_pick.h"
#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "main_window/main_form.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/e2e/e2e_program.h"
#include "tests/support/portal_fixture.h"
#include "tests/support/private_folders.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright;
using namespace tintwright::testing;

namespace {

// Bounds of the waits for the window manager, the portal and the program on a loaded machine.
constexpr int kWaitMs = 30000;

// 0.2, 0.4 and 0.6 exactly, so the RGB fields read "0.2", "0.4", "0.6".
constexpr QRgb kUnique = qRgb(0x33, 0x66, 0x99);
// The second monitor's: "0.8", "0.2", "0.4".
constexpr QRgb kSecondUnique = qRgb(0xCC, 0x33, 0x66);

// The stripes with the unique pixels given.
QRgb Backdrop(QPoint at, const std::vector<std::pair<QPoint, QRgb>>& unique) {
    for (const auto& [place, color] : unique) {
        if (at == place) return color;
    }
    return Stripes(at);
}

// A backdrop the X server paints over `screen`, with the unique pixels given, under every window:
// what the program's windows uncover as they hide is the desktop again at once. Its pixels are
// the desktop's from the screen's top-left on, which Qt keeps in device pixels on X11.
std::unique_ptr<XBackdrop> ShowBackdrop(QScreen* screen,
                                        const std::vector<std::pair<QPoint, QRgb>>& unique) {
    const QRect place(screen->geometry().topLeft(),
                      screen->geometry().size() * screen->devicePixelRatio());
    return std::make_unique<XBackdrop>(place, [&](int x, int y) {
        return Backdrop({x, y}, unique);
    });
}

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A point of a widget, in its logical pixels, as the user aims at it: on X11 also where it is on
// the screen, to the device pixel.
struct Aim {
    QWidget* widget;
    QPointF local;
    QPoint onScreen;
};

Aim AimAt(QWidget* widget, QPointF local) {
    QWidget* window = widget->window();
    const qreal scale = window->devicePixelRatioF();
    const QPointF inWindow = widget->mapTo(window, local);
    QPoint onScreen;
    if (OnX11()) onScreen = ScreenPlace(*window) + DevicePixelOf(inWindow.toPoint(), scale);
    return {widget, local, onScreen};
}

// The device pixel `inPicture` of the capture window's picture.
Aim AimInPicture(ScreenCap& cap, QPoint inPicture) {
    PictureBox& grab = cap.Grab();
    const qreal scale = cap.devicePixelRatioF();
    Aim aim{&grab, QPointF(grab.contentsRect().topLeft()) + QPointF(inPicture) / scale, {}};
    if (OnX11()) aim.onScreen = PictureOnScreen(cap, scale) + inPicture;
    return aim;
}

// Presses a button there: 1 the left one, 4 and 5 a wheel notch away from the user and towards.
void Press(const Aim& aim, int button) {
    if (OnX11()) {
        const QString failed = PressAt(aim.onScreen, button);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        return;
    }
    if (button == 1) return QTest::mouseClick(aim.widget, Qt::LeftButton, {}, aim.local.toPoint());
    const QPointF global = aim.widget->mapToGlobal(aim.local);
    QWheelEvent wheel(aim.local, global, QPoint(), QPoint(0, button == 4 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(aim.widget, &wheel);
}

void Keys(const QStringList& keys) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10")};
    const QString out = Run(QStringLiteral("xdotool"), arguments + keys);
    QVERIFY2(!out.startsWith(QStringLiteral("failed")), qPrintable(out));
}

// The scale the run's registration names in EXPECTED_SCALE, where it names one.
void CheckScale(const QWidget& window) {
    if (!qEnvironmentVariableIsSet("EXPECTED_SCALE")) return;
    QCOMPARE(window.devicePixelRatioF(), qEnvironmentVariable("EXPECTED_SCALE").toDouble());
}

// Tab pressed in `window`, once it has the focus, until `target` has it, each press waited for.
void TabTo(QWidget& window, QWidget* target) {
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window, kWaitMs);
    for (int tabs = 0; QApplication::focusWidget() != target; ++tabs) {
        QVERIFY2(tabs < 100, "Tab never reaches the control");
        QWidget* before = QApplication::focusWidget();
        Keys({QStringLiteral("Tab")});
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != before, kWaitMs);
    }
}

std::optional<int> Exponent(ScreenCap& cap) {
    const auto zoom = cap.Grab().CurrentView().zoom;
    return zoom ? std::optional(zoom->exponent) : std::nullopt;
}

}  // namespace

class PickerE2eTest : public QObject {
    Q_OBJECT

  private slots:
    void mouse_at_one_scale();
    void mouse_on_two_monitors();
    void mouse_through_portal();
    void keyboard_only();
    void from_main_window();
    void pick_through_portal();

  private:
    // The stand-in portal on a private bus of `fixture`'s, answering with a desktop of 640 x 480
    // of stripes and the unique pixel at `unique`, and the program's bus that one.
    void ServeDesktop(PortalFixture& fixture, QPoint unique);
    // Shows the main window, opens the capture window with "Grab..." and grabs with "Grab
    // Screen", both clicked; `cap` is the capture window then, or null with the test failed.
    void OpenAndGrab(Program& program, ScreenCap*& cap);
    // Wheel notches at `inPicture` until the view is zoomed `exponent`, each waited for; one
    // out and in again on the way.
    void ZoomAt(ScreenCap& cap, QPoint inPicture, int exponent);
    // Wheel notches towards the user until the whole desktop is shown again.
    void ZoomOutAt(ScreenCap& cap, QPoint inPicture);
    // "Grab..." again, once the capture window is hidden: it comes back, settled and active.
    void ShowAgain(Program& program, ScreenCap& cap);
    // A click there picks `expected`; Ok: the RGB fields show `fields`.
    void PickAndTake(Program& program, ScreenCap& cap, QPoint inPicture, QRgb expected,
                     const QStringList& fields);
};

void PickerE2eTest::OpenAndGrab(Program& program, ScreenCap*& cap) {
    MainForm& form = program.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWaitMs));
    Press(AimAt(form.Control("CapButton"), form.Control("CapButton")->rect().center()), 1);
    QTRY_VERIFY_WITH_TIMEOUT(form.CaptureWindow() != nullptr, kWaitMs);
    ScreenCap* shown = form.CaptureWindow();
    QVERIFY(QTest::qWaitForWindowExposed(shown, kWaitMs));
    QWidget* grabScreen = shown->findChild<QWidget*>(QStringLiteral("Command1"));
    Press(AimAt(grabScreen, grabScreen->rect().center()), 1);
    const auto& messages = program.messages().shown();
    QTRY_VERIFY_WITH_TIMEOUT(!shown->Grab().Copy().isNull() || !messages.empty(), kWaitMs);
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages[0].text.c_str());
    QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible() && form.isVisible(), kWaitMs);
    // Shown again, framed and placed by the window manager, before the pointer aims at it
    // (which gives it the focus then; a headless compositor gives none).
    if (OnX11()) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), shown, kWaitMs);
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(shown, kWaitMs));
    }
    cap = shown;
}

void PickerE2eTest::ShowAgain(Program& program, ScreenCap& cap) {
    QWidget* grab = program.form().Control("CapButton");
    Press(AimAt(grab, grab->rect().center()), 1);
    // The window manager gives it the focus once it has framed and placed it.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &cap, kWaitMs);
}

void PickerE2eTest::ZoomAt(ScreenCap& cap, QPoint inPicture, int exponent) {
    const Aim aim = AimInPicture(cap, inPicture);
    const auto notch = [&](int button) {
        const std::optional<int> before = Exponent(cap);
        Press(aim, button);
        QTRY_VERIFY_WITH_TIMEOUT(Exponent(cap) != before, kWaitMs);
    };
    notch(4);
    if (QTest::currentTestFailed()) return;
    notch(5);
    for (int i = 0; i < 12 && Exponent(cap) != exponent && !QTest::currentTestFailed(); ++i) {
        notch(4);
    }
    QCOMPARE(Exponent(cap), std::optional(exponent));
}

void PickerE2eTest::ZoomOutAt(ScreenCap& cap, QPoint inPicture) {
    for (int i = 0; i < 12 && Exponent(cap) && !QTest::currentTestFailed(); ++i) {
        const std::optional<int> before = Exponent(cap);
        Press(AimInPicture(cap, inPicture), 5);
        QTRY_VERIFY_WITH_TIMEOUT(Exponent(cap) != before, kWaitMs);
    }
    QVERIFY(!Exponent(cap));
}

void PickerE2eTest::PickAndTake(Program& program, ScreenCap& cap, QPoint inPicture, QRgb expected,
                                const QStringList& fields) {
    const PackedColor packed = Packed(expected);
    Press(AimInPicture(cap, inPicture), 1);
    QTRY_COMPARE_WITH_TIMEOUT(cap.PickedColor(), packed, kWaitMs);
    QWidget* ok = cap.findChild<QWidget*>(QStringLiteral("Command2"));
    Press(AimAt(ok, ok->rect().center()), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!cap.isVisible(), kWaitMs);
    QCOMPARE(Fields(program.form()), fields);
}

void PickerE2eTest::mouse_at_one_scale() {
    QVERIFY2(OnX11(), "run under with_xvfb.sh");
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    QCOMPARE(screen->geometry().size() * scale, QSize(1600, 1200));
    // The fit view shows 4 / scale desktop pixels a picture pixel each way: picture pixel
    // (100, 75) at scale 1, (200, 150) at 2, starts at desktop pixel (400, 300).
    const QPoint unique(400, 300);
    const auto backdrop = ShowBackdrop(screen, {{unique, kUnique}});
    QVERIFY2(backdrop->error().isEmpty(), qPrintable(backdrop->error()));
    Program program;
    ScreenCap* cap = nullptr;
    OpenAndGrab(program, cap);
    QVERIFY(cap != nullptr);
    QCOMPARE(Hex(cap->Grab().Copy().pixel(unique)), Hex(kUnique));
    CheckScale(*cap);
    const QPoint inFit = (QPointF(100, 75) * scale).toPoint();
    ZoomAt(*cap, inFit, 3);
    PickAndTake(program, *cap, inFit, kUnique, {"0.2", "0.4", "0.6"});
}

void PickerE2eTest::mouse_on_two_monitors() {
    QVERIFY2(OnX11(), "run under with_xvfb.sh");
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
    // M1 1200 x 900 at (0, 0), M2 1400 x 1000 at (1200, 0): the root's 2600 x 1000 rectangle
    // that bounds them is the copy, as the X server shows it. Its fit view shows 6.5 x 3.33
    // desktop pixels a picture pixel at scale 1, 3.25 x 1.67 at scale 2.
    const QPoint first(130, 100);    // picture pixel (20, 30) on M1
    const QPoint second(1950, 200);  // picture pixel (300, 60) on M1, (600, 120) on M2
    const std::vector<std::pair<QPoint, QRgb>> uniques{{first, kUnique}, {second, kSecondUnique}};
    std::vector<std::unique_ptr<XBackdrop>> backdrops;
    for (QScreen* screen : screens) {
        backdrops.push_back(ShowBackdrop(screen, uniques));
        QVERIFY2(backdrops.back()->error().isEmpty(), qPrintable(backdrops.back()->error()));
    }
    Program program;
    ScreenCap* cap = nullptr;
    OpenAndGrab(program, cap);
    QVERIFY(cap != nullptr);
    QCOMPARE(cap->windowHandle()->screen(), screens[0]);
    QCOMPARE(cap->Grab().Copy().size(), QSize(2600, 1000));
    ZoomAt(*cap, {20, 30}, 2);
    PickAndTake(program, *cap, {20, 30}, kUnique, {"0.2", "0.4", "0.6"});

    // Shown again, the view is as it was; back out to the whole desktop, then in on M2's pixel.
    ShowAgain(program, *cap);
    ZoomOutAt(*cap, {300, 60});
    ZoomAt(*cap, {300, 60}, 4);
    PickAndTake(program, *cap, {300, 60}, kSecondUnique, {"0.8", "0.2", "0.4"});

    // Moved to M2, at scale 2, the zoomed view keeps its step; out to the whole desktop there,
    // and in on the same pixel, now at device pixel (600, 120) of the picture.
    ShowAgain(program, *cap);
    cap->move(screens[1]->geometry().center() - cap->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(cap->windowHandle()->screen(), screens[1], kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cap->Grab().Picture().devicePixelRatio(), 2.0, kWaitMs);
    QCOMPARE(Exponent(*cap), std::optional(4));
    ZoomOutAt(*cap, {600, 120});
    ZoomAt(*cap, {600, 120}, 3);
    PickAndTake(program, *cap, {600, 120}, kSecondUnique, {"0.8", "0.2", "0.4"});
}

void PickerE2eTest::ServeDesktop(PortalFixture& fixture, QPoint unique) {
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    QVERIFY2(wayland || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"),
             "run on xcb with XDG_SESSION_TYPE=wayland, or under with_weston.sh");
    QVERIFY2(fixture.StartBus(), qPrintable(fixture.error()));
    QImage desktop(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < desktop.height(); ++y) {
        for (int x = 0; x < desktop.width(); ++x) {
            desktop.setPixel(x, y, Backdrop({x, y}, {{unique, kUnique}}));
        }
    }
    const QString png = fixture.dir() + QStringLiteral("/desktop.png");
    QVERIFY(desktop.save(png));
    QVERIFY2(fixture.StartPortal({QStringLiteral("--png"), png}), qPrintable(fixture.error()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", fixture.address().toUtf8());
}

void PickerE2eTest::mouse_through_portal() {
    PortalFixture fixture;
    // The fit view shows 1.6 / scale desktop pixels a picture pixel, so picture pixel (100, 50)
    // times the scale starts at desktop pixel (160, 80).
    const QPoint unique(160, 80);
    ServeDesktop(fixture, unique);
    if (QTest::currentTestFailed()) return;

    Program program;
    ScreenCap* cap = nullptr;
    OpenAndGrab(program, cap);
    QVERIFY(cap != nullptr);
    // The stand-in's lines come through a pipe, heard in no fixed order with the bus.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.PortalLine(QStringLiteral("request ")), kWaitMs);
    QCOMPARE(cap->Grab().Copy().size(), QSize(640, 480));
    CheckScale(*cap);
    const QPoint inFit = (QPointF(100, 50) * cap->devicePixelRatioF()).toPoint();
    ZoomAt(*cap, inFit, 3);
    PickAndTake(program, *cap, inFit, kUnique, {"0.2", "0.4", "0.6"});
}

void PickerE2eTest::keyboard_only() {
    QVERIFY2(OnX11(), "run under with_xvfb.sh");
    QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->geometry().size(), QSize(1600, 1200));
    // 23 right of and 14 above the desktop's centre pixel (800, 600).
    const auto backdrop = ShowBackdrop(screen, {{QPoint(823, 586), kUnique}});
    QVERIFY2(backdrop->error().isEmpty(), qPrintable(backdrop->error()));
    Program program;
    MainForm& form = program.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWaitMs));

    // Tab to "Grab...", and press it.
    TabTo(form, form.Control("CapButton"));
    Keys({QStringLiteral("space")});
    QTRY_VERIFY_WITH_TIMEOUT(form.CaptureWindow() != nullptr, kWaitMs);
    ScreenCap* cap = form.CaptureWindow();

    // The picture has the focus first: Tab to "Grab Screen", Enter; then on round to the picture.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &cap->Grab(), kWaitMs);
    TabTo(*cap, cap->findChild<QWidget*>(QStringLiteral("Command1")));
    Keys({QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(!cap->Grab().Copy().isNull(), kWaitMs);
    QVERIFY(program.messages().shown().empty());
    TabTo(*cap, &cap->Grab());

    // `+` five times about the centre: 1/2, 1, 2, 4, 8 times. The first arrow picks the centre
    // pixel, (800, 600), on a line; two tens and three ones right, one ten and four ones up.
    Keys(QStringList(5, QStringLiteral("plus")));
    QTRY_COMPARE_WITH_TIMEOUT(Exponent(*cap), std::optional(3), kWaitMs);
    Keys({QStringLiteral("Right")});
    QTRY_COMPARE_WITH_TIMEOUT(cap->PickedColor(), Packed(kStripeLine), kWaitMs);
    Keys({QStringLiteral("shift+Right"), QStringLiteral("shift+Right"), QStringLiteral("Right"),
          QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("shift+Up"),
          QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up")});
    QTRY_COMPARE_WITH_TIMEOUT(cap->PickedColor(), Packed(kUnique), kWaitMs);
    QCOMPARE(cap->HoveredColor(), Packed(kUnique));
    Keys({QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(!cap->isVisible(), kWaitMs);
    QCOMPARE(Fields(form), (QStringList{"0.2", "0.4", "0.6"}));
}

namespace {

// The pick's overlay once it holds the keyboard and the pointer (its title says so), or null.
QWidget* HoldingOverlay() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() &&
            window->windowTitle() == QLatin1String("Tintwright: pick a color")) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

void PickerE2eTest::from_main_window() {
    QVERIFY2(OnX11(), "run under with_xvfb.sh");
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint unique(823, 587);
    const auto backdrop = ShowBackdrop(screen, {{unique, kUnique}});
    QVERIFY2(backdrop->error().isEmpty(), qPrintable(backdrop->error()));
    Program program;
    MainForm& form = program.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWaitMs));
    qobject_cast<QPushButton*>(form.Control("CapButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(form.CaptureWindow() != nullptr, kWaitMs);
    ScreenCap* cap = form.CaptureWindow();
    QVERIFY(QTest::qWaitForWindowExposed(cap, kWaitMs));
    const QStringList before = Fields(form);

    const auto pickFromMainWindow = [&] {
        // A click on the window's bare corner gives it the focus.
        Press(AimAt(&form, {3, 3}), 1);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &form, kWaitMs);
        Keys({QStringLiteral("ctrl+shift+g")});
        QTRY_VERIFY_WITH_TIMEOUT(HoldingOverlay() != nullptr, kWaitMs);
        QVERIFY(!form.isVisible());
        QVERIFY(!cap->isVisible());
    };
    pickFromMainWindow();
    if (QTest::currentTestFailed()) return;
    Keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(form.isVisible() && cap->isVisible(), kWaitMs);
    QCOMPARE(Fields(form), before);

    pickFromMainWindow();
    if (QTest::currentTestFailed()) return;
    const QString failed = PressAt(unique, 1);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QTRY_VERIFY_WITH_TIMEOUT(form.isVisible() && cap->isVisible(), kWaitMs);
    QCOMPARE(Fields(form), (QStringList{"0.2", "0.4", "0.6"}));
    QVERIFY(program.messages().shown().empty());
}

void PickerE2eTest::pick_through_portal() {
    PortalFixture fixture;
    // An odd pixel, out of reach of whole logical pixels at scale 2.
    const QPoint unique(161, 81);
    ServeDesktop(fixture, unique);
    if (QTest::currentTestFailed()) return;

    const std::unique_ptr<platform::ScreenSource> screen = platform::ScreenSourceOfThisSession();
    std::optional<PickOutcome> outcome;
    DesktopPick pick(*screen, [&outcome](PickOutcome ended) { outcome = std::move(ended); });
    pick.Start({});
    QTRY_VERIFY_WITH_TIMEOUT(HoldingOverlay() != nullptr || outcome, kWaitMs);
    QVERIFY2(!outcome, qPrintable(outcome ? outcome->reason : QString()));
    QWidget* overlay = HoldingOverlay();
    CheckScale(*overlay);
    if (OnX11()) {
        const QString failed = PressAt(unique, 1);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    } else {
        // The compositor's positions are fractional: half a logical pixel is a device pixel.
        const QPointF at = QPointF(unique) / overlay->devicePixelRatioF();
        QMouseEvent press(QEvent::MouseButtonPress, at, overlay->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overlay, &press);
    }
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), kWaitMs);
    QCOMPARE(outcome->end, PickEnd::Taken);
    QCOMPARE(Hex(static_cast<QRgb>(outcome->picked.color)), Hex(Packed(kUnique)));
    QVERIFY(outcome->picked.onDesktop.has_value());
    QCOMPARE(QPoint(outcome->picked.onDesktop->x, outcome->picked.onDesktop->y), unique);
}

// In folders of its own, so that anything the program or the stand-in left would show.
int main(int argc, char** argv) {
    return ExecInPrivateFolders<QApplication, PickerE2eTest>(argc, argv);
}

#include "picker_e2e_test.moc"
