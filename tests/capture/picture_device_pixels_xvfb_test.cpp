// The picture in device pixels at a scale above one (run by with_xvfb.sh with QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS, and EXPECTED_SCALE naming the scale that must result): a backdrop of
// 1-pixel stripes and solid blocks, drawn one to one in device pixels, is grabbed; the picture
// has every device pixel of the box and the screen shows it one to one; clicks the X server
// delivers on chosen device pixels, odd ones included, pick exactly the averaged color there,
// and the swatch shows it.

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/capture/area_average.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright;
using namespace tintwright::testing;

namespace {

// The Xvfb screen of the test's registration: it divides evenly by 1.25, 1.5 and 2.
constexpr QSize kScreen(1500, 900);

// Vertical stripes at the top left, horizontal ones at the top right, blocks of 30 at the bottom
// left and noise, a color of its own for every pixel, at the bottom right.
QRgb Backdrop(int x, int y) {
    if (y < 450 && x < 750) return x % 2 == 0 ? qRgb(250, 20, 0) : qRgb(0, 40, 230);
    if (y < 450) return y % 2 == 0 ? qRgb(255, 255, 255) : qRgb(10, 10, 10);
    if (x >= 750) {
        std::uint32_t h =
            static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return qRgb(static_cast<int>(h & 0xFF), static_cast<int>(h >> 8 & 0xFF),
                    static_cast<int>(h >> 16 & 0xFF));
    }
    constexpr QRgb kBlocks[] = {qRgb(0, 128, 0), qRgb(255, 200, 0), qRgb(51, 102, 153),
                                qRgb(200, 0, 200), qRgb(0, 0, 0)};
    return kBlocks[(x / 30 + y / 30) % 5];
}

// The averaged stripes come in runs of equal pixels, so there a pixel is chosen at the start or
// the end of a run; the averaged noise differs from every neighbour.
constexpr QPoint kLeft[] = {{-1, 0}};
constexpr QPoint kRight[] = {{1, 0}};
constexpr QPoint kUp[] = {{0, -1}};
constexpr QPoint kDown[] = {{0, 1}};
constexpr QPoint kAround[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The first pixel from `start` on, row by row, unlike `before` and unlike its neighbours one
// `step` away; x is -1 if there is none.
QPoint DistinctFrom(const QImage& picture, QPoint start, std::span<const QPoint> steps,
                    QRgb before) {
    const QRect inside = picture.rect();
    for (int y = start.y(); y < picture.height(); ++y) {
        for (int x = y == start.y() ? start.x() : 0; x < picture.width(); ++x) {
            const QRgb here = picture.pixel(x, y);
            bool distinct = here != before;
            for (const QPoint step : steps) {
                const QPoint next = QPoint(x, y) + step;
                if (inside.contains(next) && picture.pixel(next) == here) distinct = false;
            }
            if (distinct) return {x, y};
        }
    }
    return {-1, -1};
}

}  // namespace

class PictureDevicePixelsTest : public QObject {
    Q_OBJECT

  private slots:
    void every_device_pixel_is_shown_and_picked();
};

void PictureDevicePixelsTest::every_device_pixel_is_shown_and_picked() {
    qreal scale = 0;
    CheckScreen(kScreen, scale);
    if (QTest::currentTestFailed()) return;
    QScreen* screen = QGuiApplication::primaryScreen();

    const XBackdrop backdrop(QRect(QPoint(0, 0), kScreen), Backdrop);
    QVERIFY2(backdrop.error().isEmpty(), qPrintable(backdrop.error()));
    const QImage drawn = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), kScreen);
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(749, 3), QPoint(751, 449),
                            QPoint(1499, 899), QPoint(777, 601)}) {
        QCOMPARE(Hex(drawn.pixel(at)), Hex(Backdrop(at.x(), at.y())));
    }

    const std::unique_ptr<QWidget> mainForm(PlainWindow(qRgb(255, 0, 0), {40, 40, 300, 200}));
    mainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainForm.get()));
    platform::X11ScreenSource source;
    platform::ScriptedMessageBox messages;
    ScreenCap cap(mainForm.get(), source, messages, {});
    ShowAndGrab(cap, messages);
    if (QTest::currentTestFailed()) return;

    const QImage& picture = cap.Grab().Picture();
    QCOMPARE(picture.size(), QSize(400, 300) * scale);
    QCOMPARE(picture.devicePixelRatio(), scale);
    const QImage expected = AreaAverage(Backdrop, kScreen, picture.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (picture.pixel(x, y) != expected.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("picture at %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Hex(picture.pixel(x, y)), Hex(expected.pixel(x, y)))));
            }
        }
    }

    // The capture window paints the picture as its event loop runs: waited for until the screen
    // shows it, or shows it wrong when the wait is over.
    const QPoint origin = PictureOnScreen(cap, scale);
    const auto shownDifference = [&] {
        const QImage shown = screen->grabWindow(0).toImage();
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (shown.pixel(origin + QPoint(x, y)) != expected.pixel(x, y)) {
                    return QStringLiteral("the screen shows %1 for picture pixel %2,%3, not %4")
                        .arg(Hex(shown.pixel(origin + QPoint(x, y))))
                        .arg(x)
                        .arg(y)
                        .arg(Hex(expected.pixel(x, y)));
                }
            }
        }
        return QString();
    };
    QString shown;
    QTRY_VERIFY2((shown = shownDifference()).isEmpty(), qPrintable(shown));

    // From each of these starting points, the first pixel onwards that differs from the pixel
    // clicked before and from its neighbours as given, so that a pick one device pixel off, or
    // one that did not happen, shows: the corners, odd and even pixels, stripes, blocks, noise.
    const int w = picture.width();
    const int h = picture.height();
    struct Start {
        QPoint from;
        std::span<const QPoint> steps;
    };
    const Start starts[] = {{{0, 0}, kRight},
                            {{1, 1}, kLeft},
                            {{101, 51}, kRight},
                            {{102, 52}, kLeft},
                            {{w - 2, 0}, kDown},
                            {{w - 101, 51}, kUp},
                            {{w - 100, 52}, kDown},
                            {{41, h / 2 + 41}, kAround},
                            {{w / 2 + 1, h / 2 + 1}, kAround},
                            {{w - 40, h - 41}, kAround},
                            {{w - 2, h - 2}, kAround},
                            {{w - 1, h - 1}, kAround}};
    QRgb before = 0;
    for (const auto& [start, steps] : starts) {
        const QPoint at = DistinctFrom(expected, start, steps, before);
        QVERIFY2(at.x() >= 0,
                 qPrintable(
                     QStringLiteral("no pixel to click from %1,%2").arg(start.x()).arg(start.y())));
        before = expected.pixel(at);
        QSignalSpy picked(&cap.Grab(), &PictureBox::Picked);
        const QString clicked = PressAt(origin + at, 1);
        QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
        QTRY_VERIFY(!picked.isEmpty());
        QCOMPARE(cap.PickedColor(), Packed(before));
        QCOMPARE(cap.HoveredColor(), Packed(before));
    }

    // The picked swatch, `ColorLabel1` at 21, 188 and 52 x 39, shows the color exactly, once the
    // capture window has painted it.
    const QPoint swatch = ScreenPlace(cap) + DevicePixelOf({21 + 26, 188 + 19}, scale);
    QTRY_COMPARE(Hex(screen->grabWindow(0).toImage().pixel(swatch)), Hex(before));
}

QTEST_MAIN(PictureDevicePixelsTest)
#include "picture_device_pixels_xvfb_test.moc"
