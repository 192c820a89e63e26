// Both windows moved by the X server, as a user's drag does, between two monitors of different
// scales (run by with_xvfb.sh --size 2600x1000 --monitor M1=1200x900+0+0
// --monitor M2=1400x1000+1200+0 with QT_SCREEN_SCALE_FACTORS=M1=1;M2=2): on each monitor each
// window is its whole design in that monitor's device pixels, and Qt's idea of its size stays
// the design's, fixed.

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <utility>

#include "capture/screen_cap_layout.h"
#include "main_window/main_form_layout.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/main_window/form_fixture.h"
#include "window_units/twips.h"

using namespace tintwright;

namespace {

struct Monitor {
    const char* name;
    QRect place;  // in the X screen's device pixels
    qreal scale;
};

constexpr Monitor kM1{"M1", {0, 0, 1200, 900}, 1};
constexpr Monitor kM2{"M2", {1200, 0, 1400, 1000}, 2};
// A place on each where either window, at that monitor's scale, lies whole.
constexpr QPoint kOnM1(100, 100);
constexpr QPoint kOnM2(1300, 50);

// The window's size as the X server has it, in device pixels.
QSize ServerSize(const QWidget& window) {
    const QString info = testing::Run(QStringLiteral("xwininfo"),
                                      {QStringLiteral("-id"), QString::number(window.winId())});
    const auto width = QRegularExpression(QStringLiteral("\\bWidth:\\s+(\\d+)")).match(info);
    const auto height = QRegularExpression(QStringLiteral("\\bHeight:\\s+(\\d+)")).match(info);
    return {width.captured(1).toInt(), height.captured(1).toInt()};
}

// The least and the largest size the window asks the window manager for, in device pixels.
QString SizeHints(const QWidget& window) {
    const QString hints = testing::Run(QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), QString::number(window.winId()),
                                        QStringLiteral("WM_NORMAL_HINTS")});
    const QRegularExpression size(QStringLiteral("(minimum|maximum) size: (\\d+) by (\\d+)"));
    QStringList sizes;
    for (const auto& match : size.globalMatch(hints)) {
        sizes << match.captured(1) + u' ' + match.captured(2) + u'x' + match.captured(3);
    }
    return sizes.join(QStringLiteral(", "));
}

QString Hinted(QSize size) {
    const QString wh = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return QStringLiteral("minimum %1, maximum %1").arg(wh);
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) return screen;
    }
    return nullptr;
}

// Moved by the server to `to` on `monitor`: the window lands on that monitor's screen, and
// comes to be `design` there in its device pixels, Qt's size the design's and fixed.
void MoveTo(QWidget& window, const Monitor& monitor, QPoint to, QSize design) {
    const QString moved = testing::Run(
        QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window.winId()),
                                    QString::number(to.x()), QString::number(to.y())});
    QVERIFY2(!moved.startsWith(QLatin1String("failed")), qPrintable(moved));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->screen(), ScreenNamed(monitor.name),
                              testing::kPlacedWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(ServerSize(window), design * monitor.scale, testing::kPlacedWithinMs);
    QCOMPARE(SizeHints(window), Hinted(design * monitor.scale));
    QTRY_COMPARE(window.size(), design);
    QCOMPARE(window.minimumSize(), design);
    QCOMPARE(window.maximumSize(), design);
}

// Each way: from the scale 1 monitor to the scale 2 one and back.
void BackAndForth(QWidget& window, QSize design) {
    for (const auto& [monitor, to] :
         {std::pair(kM1, kOnM1), std::pair(kM2, kOnM2), std::pair(kM1, kOnM1)}) {
        MoveTo(window, monitor, to, design);
        if (QTest::currentTestFailed()) return;
    }
}

}  // namespace

class WindowScaleChangeTest : public QObject {
    Q_OBJECT

  private slots:
    void the_monitors_are_as_run() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
        for (const Monitor& monitor : {kM1, kM2}) {
            const QScreen* screen = ScreenNamed(monitor.name);
            QVERIFY2(screen != nullptr, monitor.name);
            QCOMPARE(screen->devicePixelRatio(), monitor.scale);
            QCOMPARE(screen->geometry().topLeft(), monitor.place.topLeft());
            QCOMPARE(screen->geometry().size() * monitor.scale, monitor.place.size());
        }
    }

    // At the client areas the windows are drawn up with, their layouts' whole.
    void both_windows_keep_their_whole_size_on_either_monitor() {
        testing::FormFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        BackAndForth(f.form, {TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)});
        if (QTest::currentTestFailed()) return;

        f.Button("CapButton")->click();
        ScreenCap* cap = f.form.CaptureWindow();
        QVERIFY(cap != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(cap));
        BackAndForth(*cap,
                     {TwipsToPixels(kScreenCapWidthTwips), TwipsToPixels(kScreenCapHeightTwips)});
    }
};

QTEST_MAIN(WindowScaleChangeTest)
#include "window_scale_change_xvfb_test.moc"
