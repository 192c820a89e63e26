// The whole desktop on an X display of two monitors of different sizes (run by with_xvfb.sh
// with --monitor M1=1000x700+0+0 --monitor M2=500x400+1000+200 on a 1600 x 1000 screen, and
// EXPECTED_SCALES naming the scale Qt must give each, as QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS set it): each monitor shows a color of its own and M1 a yellow box
// towards its right; whatever the scales, the copy is the desktop as the X server shows it, both
// monitors at their places in device pixels, the box in it, the part of the rectangle around
// them that neither covers black, and so is the picture, averaged from it; moved to the other
// monitor, the picture follows its scale, averaged again from the kept copy.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/capture/area_average.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright;

namespace {

struct Monitor {
    const char* name;
    QRect place;  // in the X screen's device pixels
    QRgb color;
};

constexpr Monitor kMonitors[] = {{"M1", {0, 0, 1000, 700}, qRgb(200, 30, 30)},
                                 {"M2", {1000, 200, 500, 400}, qRgb(30, 60, 220)}};
// On M1 where a screen enlarged to M2's scale would put it under M2, in device pixels.
constexpr QRect kBox(500, 100, 250, 300);
constexpr QRgb kYellow = qRgb(255, 230, 0);
// The rectangle around both monitors.
constexpr QSize kDesktop(1500, 700);

// Where a comparison of two pictures first fails, or empty.
QString FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) return QStringLiteral("the sizes differ");
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("at %1,%2: %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(testing::Hex(actual.pixel(x, y)), testing::Hex(expected.pixel(x, y)));
            }
        }
    }
    return {};
}

}  // namespace

class DesktopXvfbTest : public QObject {
    Q_OBJECT

  private slots:
    void both_monitors_at_their_places_and_black_between();
};

void DesktopXvfbTest::both_monitors_at_their_places_and_black_between() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const QStringList scales = qEnvironmentVariable("EXPECTED_SCALES").split(u',');
    QCOMPARE(scales.size(), 2);

    // The desktop it must give: the X server's, whatever the scales.
    const auto desktop = [](int x, int y) {
        if (kBox.contains(x, y)) return kYellow;
        for (const Monitor& monitor : kMonitors) {
            if (monitor.place.contains(x, y)) return monitor.color;
        }
        return qRgb(0, 0, 0);
    };
    QImage expected(kDesktop, QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) expected.setPixel(x, y, desktop(x, y));
    }

    // Each monitor's part of the desktop on a backdrop the X server paints, so that what the
    // capture window uncovers when it hides is the desktop again at once.
    std::vector<std::unique_ptr<testing::XBackdrop>> backdrops;
    for (int i = 0; i < 2; ++i) {
        QScreen* screen = screens[i];
        QCOMPARE(screen->name(), QString::fromLatin1(kMonitors[i].name));
        QCOMPARE(screen->devicePixelRatio(), scales[i].toDouble());
        QCOMPARE(screen->geometry().size() * screen->devicePixelRatio(), kMonitors[i].place.size());
        backdrops.push_back(std::make_unique<testing::XBackdrop>(kMonitors[i].place, desktop));
        QVERIFY2(backdrops.back()->error().isEmpty(), qPrintable(backdrops.back()->error()));
    }

    platform::X11ScreenSource source;
    platform::ScreenGrab grab;
    source.Grab({}, [&](platform::ScreenGrab answer) { grab = std::move(answer); });
    QCOMPARE(grab.status, platform::GrabStatus::Done);
    QCOMPARE(grab.image.format(), QImage::Format_RGB32);
    QCOMPARE(grab.image.devicePixelRatio(), 1.0);
    QCOMPARE(grab.image.offset(), QPoint(0, 0));
    const QString copied = FirstDifference(grab.image, expected);
    QVERIFY2(copied.isEmpty(), qPrintable(QStringLiteral("the copy ") + copied));

    platform::ScriptedMessageBox messages;
    ScreenCap cap(nullptr, source, messages, {});
    cap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cap));
    QTest::mouseClick(cap.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(messages.shown().empty());
    const QImage& picture = cap.Grab().Picture();
    const QString pictured =
        FirstDifference(picture.convertToFormat(QImage::Format_RGB32),
                        testing::AreaAverage(desktop, expected.size(), picture.size()));
    QVERIFY2(pictured.isEmpty(), qPrintable(QStringLiteral("the picture ") + pictured));

    // Moved to the other monitor, whose scale may differ, the picture is averaged from the kept
    // copy into that monitor's device pixels, and a click on one of them picks it. The window may
    // reach past the screen's right edge there, so the pixels clicked lie in the picture's left
    // half.
    const qreal there = screens[1]->devicePixelRatio();
    cap.move(screens[1]->geometry().center() - cap.rect().center());
    QTRY_COMPARE(cap.windowHandle()->screen(), screens[1]);
    QTRY_COMPARE(cap.Grab().Picture().devicePixelRatio(), there);
    const QImage fitted = testing::AreaAverage(desktop, expected.size(), QSize(400, 300) * there);
    const QString refitted =
        FirstDifference(cap.Grab().Picture().convertToFormat(QImage::Format_RGB32), fitted);
    QVERIFY2(refitted.isEmpty(), qPrintable(QStringLiteral("the moved picture ") + refitted));
    const QPoint origin = testing::PictureOnScreen(cap, there);
    const int w = fitted.width();
    const int h = fitted.height();
    for (const QPoint at : {QPoint(0, 0), QPoint(7, 3), QPoint(w / 4, h / 2), QPoint(w / 2, h / 3),
                            QPoint(w / 2 + 1, h / 3 + 1), QPoint(w / 2 - 1, h - 1)}) {
        QSignalSpy picked(&cap.Grab(), &PictureBox::Picked);
        const QString clicked = testing::PressAt(origin + at, 1);
        QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
        QTRY_VERIFY(!picked.isEmpty());
        QCOMPARE(cap.PickedColor(), testing::Packed(fitted.pixel(at)));
        QCOMPARE(cap.HoveredColor(), testing::Packed(fitted.pixel(at)));
    }
}

QTEST_MAIN(DesktopXvfbTest)
#include "desktop_xvfb_test.moc"
