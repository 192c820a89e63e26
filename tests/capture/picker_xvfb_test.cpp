// The precise picker on a real X display at the scales people run (with_xvfb.sh with
// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, EXPECTED_SCALE naming the scale that must result):
// a backdrop of 1-pixel stripes and lines with one unique pixel at (375, 300) is grabbed; wheel
// notches the X server delivers over the place the fit view shows it zoom in about it and out,
// and a click there picks it exactly, its neighbours one square off. The hover asks the X server
// nothing on a move, and where the pointer is only at a scale other than 1.

#include <xcb/xcb.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "platform/pointer_position.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright;
using namespace tintwright::testing;

namespace {

// The Xvfb screen of the test's registration: it divides evenly by 1.25, 1.5 and 2.
constexpr QSize kScreen(1500, 900);
constexpr QRgb kUnique = qRgb(0x12, 0xE0, 0x7B);
constexpr QPoint kUniqueAt(375, 300);
// At every scale s the fit view shows 3.75 / s copy pixels a picture pixel across and 3 / s
// down, so picture pixel (100 s, 100 s) starts exactly at the unique pixel.
constexpr int kUniqueInFitAtScale1 = 100;

// The stripes with the unique pixel on one.
QRgb Backdrop(int x, int y) { return QPoint(x, y) == kUniqueAt ? kUnique : Stripes({x, y}); }

}  // namespace

class PickerXvfbTest : public QObject {
    Q_OBJECT

  private slots:
    void wheel_and_click_pick_the_unique_pixel();
    void hover_asks_the_server_only_where_it_must();
};

void PickerXvfbTest::wheel_and_click_pick_the_unique_pixel() {
    qreal scale = 0;
    CheckScreen(kScreen, scale);
    if (QTest::currentTestFailed()) return;
    const XBackdrop backdrop(QRect(QPoint(0, 0), kScreen), Backdrop);
    QVERIFY2(backdrop.error().isEmpty(), qPrintable(backdrop.error()));

    platform::X11ScreenSource source;
    platform::ScriptedMessageBox messages;
    ScreenCap cap(nullptr, source, messages, {});
    ShowAndGrab(cap, messages);
    if (QTest::currentTestFailed()) return;
    PictureBox& grab = cap.Grab();
    QCOMPARE(grab.Copy().size(), kScreen);
    QCOMPARE(Hex(grab.Copy().pixel(kUniqueAt)), Hex(kUnique));

    const int inFit = static_cast<int>(kUniqueInFitAtScale1 * scale);
    const QPoint pointer = PictureOnScreen(cap, scale) + QPoint(inFit, inFit);
    QSignalSpy picked(&grab, &PictureBox::Picked);
    // The fit view picks a blend there.
    QVERIFY2(PressAt(pointer, 1).isEmpty(), "xdotool failed");
    QTRY_COMPARE(picked.count(), 1);
    QVERIFY(cap.PickedColor() != Packed(kUnique));

    // In to 16 times one notch at a time, each waited for; once out and in again.
    const auto notch = [&](int button) {
        const std::optional<Zoom> before = grab.CurrentView().zoom;
        QVERIFY2(PressAt(pointer, button).isEmpty(), "xdotool failed");
        QTRY_VERIFY(grab.CurrentView().zoom != before);
    };
    const auto exponent = [&] { return grab.CurrentView().zoom.value_or(Zoom{-99}).exponent; };
    for (int i = 0; i < 8 && exponent() != 4 && !QTest::currentTestFailed(); ++i) notch(4);
    QCOMPARE(exponent(), 4);
    notch(5);
    QCOMPARE(exponent(), 3);
    notch(4);
    QCOMPARE(exponent(), 4);

    QVERIFY2(PressAt(pointer, 1).isEmpty(), "xdotool failed");
    QTRY_COMPARE(picked.count(), 2);
    QCOMPARE(cap.PickedColor(), Packed(kUnique));
    QCOMPARE(cap.HoveredColor(), Packed(kUnique));
    // A square of 16 device pixels to the right, a line; one down, an odd column.
    QVERIFY2(PressAt(pointer + QPoint(16, 0), 1).isEmpty(), "xdotool failed");
    QTRY_COMPARE(picked.count(), 3);
    QCOMPARE(cap.PickedColor(), Packed(kStripeLine));
    QVERIFY2(PressAt(pointer + QPoint(0, 16), 1).isEmpty(), "xdotool failed");
    QTRY_COMPARE(picked.count(), 4);
    QCOMPARE(cap.PickedColor(), Packed(kStripeOdd));
}

void PickerXvfbTest::hover_asks_the_server_only_where_it_must() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    const qreal scale = qEnvironmentVariable("EXPECTED_SCALE").toDouble();
    platform::X11ScreenSource source;
    platform::ScriptedMessageBox messages;
    ScreenCap cap(nullptr, source, messages, {});
    cap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cap));
    PictureBox& grab = cap.Grab();
    QCOMPARE(grab.devicePixelRatioF(), scale);

    // Each request takes the next sequence number: a no-op before and after shows how many were
    // sent in between.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto sequence = [connection] { return xcb_no_operation(connection).sequence; };
    QSignalSpy hovered(&grab, &PictureBox::Hovered);
    unsigned before = sequence();
    for (int x = 10; x < 60; ++x) {
        const QPointF at(grab.contentsRect().topLeft() + QPoint(x, 20));
        QMouseEvent move(QEvent::MouseMove, at, grab.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&grab, &move);
    }
    QCOMPARE(sequence() - before, 1u);
    QTRY_COMPARE(hovered.count(), 1);
    QCOMPARE(cap.HoveredColor(), PictureBox::kBlankColor);

    before = sequence();
    platform::PointerInDevicePixels(grab, QPointF(10, 10));
    QCOMPARE(sequence() - before, scale == 1 ? 1u : 2u);
}

QTEST_MAIN(PickerXvfbTest)
#include "picker_xvfb_test.moc"
