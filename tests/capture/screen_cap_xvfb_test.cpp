// One real capture on an X display (run by with_xvfb.sh): a window of a known color covers the
// screen, the main window and the capture window stand over it, and the color grabbed, picked
// and taken with Ok must be that color, with neither window in the picture. And the hints the
// window manager reads for the capture window's frame.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "panels/capture_ok.h"
#include "panels/headless_form.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright;

class ScreenCapXvfbTest : public QObject {
    Q_OBJECT

  private slots:
    void grabbed_color_reaches_the_rgb_fields();
    void frame_has_a_title_and_no_buttons();
};

void ScreenCapXvfbTest::grabbed_color_reaches_the_rgb_fields() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    // At scale 1 Qt's screen is the X screen in device pixels.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const testing::XBackdrop backdrop(screen, [](int, int) { return qRgb(0x33, 0x66, 0x99); });
    QVERIFY2(backdrop.error().isEmpty(), qPrintable(backdrop.error()));

    // The main window stands in a loud color, so that any trace of it would show.
    const std::unique_ptr<QWidget> mainForm(
        testing::PlainWindow(qRgb(255, 0, 0), {40, 40, 300, 200}));
    mainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainForm.get()));

    HeadlessForm form;
    ColorSlots colors{};
    platform::X11ScreenSource source;
    platform::ScriptedMessageBox messages;
    ScreenCap cap(mainForm.get(), source, messages, [&](PackedColor picked) {
        ScreenCap_Ok({form, colors}, picked);
    });
    cap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cap));

    QTest::mouseClick(cap.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(messages.shown().empty());
    QVERIFY(mainForm->isVisible());
    QVERIFY(cap.isVisible());

    const QImage& picture = cap.Grab().Picture();
    QCOMPARE(picture.size(), QSize(400, 300));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != qRgb(0x33, 0x66, 0x99)) {
                QFAIL(qPrintable(QStringLiteral("picture at %1,%2 is %3, not the backdrop")
                                     .arg(x)
                                     .arg(y)
                                     .arg(picture.pixel(x, y) & 0xFFFFFF, 6, 16)));
            }
        }
    }

    QTest::mousePress(&cap.Grab(), Qt::LeftButton, {},
                      cap.Grab().contentsRect().topLeft() + QPoint(200, 150));
    QCOMPARE(cap.PickedColor(), 0x996633);
    QTest::mouseClick(cap.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(!cap.isVisible());
    QCOMPARE(form.Text(FieldArray::TRGB, 0), std::string("0.2"));
    QCOMPARE(form.Text(FieldArray::TRGB, 1), std::string("0.4"));
    QCOMPARE(form.Text(FieldArray::TRGB, 2), std::string("0.6"));
}

// The window manager is asked for a border and a title, and for the move function only: no
// resize (the size is fixed), no minimize, maximize or close, so that a window manager that
// follows the hints draws no button for them.
void ScreenCapXvfbTest::frame_has_a_title_and_no_buttons() {
    platform::X11ScreenSource source;
    platform::ScriptedMessageBox messages;
    ScreenCap cap(nullptr, source, messages, {});
    // Shown, hidden and shown again: a window manager reads the hints at each map.
    for (int round = 0; round < 2; ++round) {
        cap.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cap));
        const QString id = QString::number(cap.winId());
        // Which fields count (functions 1, decorations 2), the functions (move 4), the
        // decorations (border 2, title 8), no input mode, no status.
        QCOMPARE(testing::Run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), id, QStringLiteral("_MOTIF_WM_HINTS")}),
                 QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa, 0x0, 0x0\n"));
        cap.hide();
    }
}

QTEST_MAIN(ScreenCapXvfbTest)
#include "screen_cap_xvfb_test.moc"
