#pragma once
// What the X tests share: where a window is as the X server has it, clicks and wheel notches
// that really move the pointer there, a plain window to stand in for the main one, the run's
// screen checked and the capture window grabbed, and colors written so that a failure reads well.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "engine/color_slots.h"
#include "tests/support/scripted_message_box.h"

namespace tintwright::testing {

// The program's output, or "failed: " and its errors.
inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// How long a window manager may take to move a window, on a loaded machine.
constexpr int kPlacedWithinMs = 30000;

// The window's top-left on the screen in device pixels, as the X server has it once the window
// is where Qt has put it: Qt takes a place as the window's when it asks for it, and a window
// manager moves the window when it gets to it. Qt's place is the server's in Qt's rounding: a
// screen's top-left is the same in device pixels on X11, and each logical pixel on it is its
// scale in device pixels. The test fails when the server's place never comes to be Qt's.
inline QPoint ScreenPlace(const QWidget& window) {
    const auto serverPlace = [&window] {
        const QString info = Run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-id"), QString::number(window.winId())});
        const auto x =
            QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
        const auto y =
            QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
        return QPoint(x.captured(1).toInt(), y.captured(1).toInt());
    };
    const auto qtPlace = [&window](QPoint onScreen) {
        const QScreen* screen = window.screen();
        const QPoint corner = screen->geometry().topLeft();
        const QPointF logical = QPointF(onScreen - corner) / screen->devicePixelRatio();
        return corner + QPoint(qRound(logical.x()), qRound(logical.y()));
    };
    QPoint place;
    if (!QTest::qWaitFor(
            [&] {
                place = serverPlace();
                return qtPlace(place) == window.geometry().topLeft();
            },
            kPlacedWithinMs)) {
        QTest::qFail(qPrintable(QStringLiteral("the X server has the window at %1,%2, never "
                                               "where Qt has put it")
                                    .arg(place.x())
                                    .arg(place.y())),
                     __FILE__, __LINE__);
    }
    return place;
}

// The device pixel on which a point of a window's design starts: the nearest whole one.
inline QPoint DevicePixelOf(QPoint design, qreal scale) {
    return {static_cast<int>(std::floor(design.x() * scale + 0.5)),
            static_cast<int>(std::floor(design.y() * scale + 0.5))};
}

// The capture window's picture starts two pixels inside `Grab`, which stands at 162, 5.
inline QPoint PictureOnScreen(const QWidget& screenCap, qreal scale) {
    return ScreenPlace(screenCap) + DevicePixelOf({164, 7}, scale);
}

// A button pressed and released by the X server with the pointer moved to a device pixel of the
// screen first: 1 the left button, 4 and 5 a wheel's notch away from the user and towards. Not
// waited for (a move to where the pointer already is would never come); the server handles both
// in order, so the press is where the pointer went. Empty, or what went wrong.
inline QString PressAt(QPoint onScreen, int button) {
    const QString out =
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(onScreen.x()),
             QString::number(onScreen.y()), QStringLiteral("click"), QString::number(button)});
    return out.startsWith(QStringLiteral("failed")) ? out : QString();
}

// A window of one color at a place, not yet shown.
inline QWidget* PlainWindow(QRgb color, QRect place) {
    auto* window = new QWidget;
    QPalette colors = window->palette();
    colors.setColor(QPalette::Window, QColor(color));
    window->setPalette(colors);
    window->setAutoFillBackground(true);
    window->setGeometry(place);
    return window;
}

// The run's screen as its registration names it: an X display, the scale in EXPECTED_SCALE,
// `devicePixels` in all; `scale` is that scale.
inline void CheckScreen(QSize devicePixels, qreal& scale) {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    const QScreen* screen = QGuiApplication::primaryScreen();
    scale = qEnvironmentVariable("EXPECTED_SCALE").toDouble();
    QCOMPARE(screen->devicePixelRatio(), scale);
    QCOMPARE(screen->geometry().size() * scale, devicePixels);
}

// The capture window shown and its "Grab Screen" clicked, with no message.
inline void ShowAndGrab(QWidget& screenCap, const platform::ScriptedMessageBox& messages) {
    screenCap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screenCap));
    QTest::mouseClick(screenCap.findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(messages.shown().empty());
}

// A desktop no average passes for one of its pixels: columns of two colors, every third row a
// line, in device pixels of the desktop.
inline constexpr QRgb kStripeEven = qRgb(250, 20, 0);
inline constexpr QRgb kStripeOdd = qRgb(0, 40, 230);
inline constexpr QRgb kStripeLine = qRgb(255, 255, 255);
inline QRgb Stripes(QPoint at) {
    if (at.y() % 3 == 0) return kStripeLine;
    return at.x() % 2 == 0 ? kStripeEven : kStripeOdd;
}

inline PackedColor Packed(QRgb rgb) {
    return static_cast<PackedColor>(qRed(rgb) + qGreen(rgb) * 256 + qBlue(rgb) * 65536);
}

inline QString Hex(QRgb rgb) { return QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, u'0'); }

}  // namespace tintwright::testing
