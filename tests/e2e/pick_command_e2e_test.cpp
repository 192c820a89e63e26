// `tintwright --pick` end to end under Xvfb and openbox, the built program started as a user
// starts it and driven with xdotool: over a backdrop of 1-pixel columns and lines with one
// unique pixel, the printed line must be that pixel's color exactly, whatever the scale, and the
// overlays must stand where the monitors are and show the desktop as it was when the pick began,
// one pixel to one. A window of the test's own has the focus before each pick starts, so that
// the keys reach the overlay only through its hold on the keyboard.
//
// Each run of the test is one layout (see CMakeLists.txt); the case names are the arguments:
//   one_monitor     1600 x 1200 at the scale of QT_SCALE_FACTOR: a click, Right then Enter,
//                   Esc, a right click, --format json, the frozen desktop, SIGTERM
//   copy            --copy: the line printed, the clipboard read back with xclip once the
//                   command has returned, and the process that served it gone once another
//                   program takes the clipboard; SIGTERM during the pick ends both processes
//   desktop_picker  on Qt's Wayland platform at a fractional scale, through the stand-in portal
//                   on a private bus: the desktop's own picker takes the color, json tells no
//                   place, standard error says why
//   keyboard_held   another program holds the keyboard: the pick says so and gives status 3
//   two_monitors    M1 1200 x 900 at scale 1 and M2 1400 x 1000 at scale 2 beside it: the
//                   unique pixel on M2 clicked and reached with the keys

#include <sys/prctl.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/capture/x_screen_tools.h"
#include "tests/support/portal_fixture.h"
#include "tests/support/private_folders.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright::testing;

// The CSS forms of #336699 as the json line gives them.
#define kCssOf336699                                                                             \
    "\"CSS\": {\"hex\": \"#336699\", \"rgb\": \"rgb(51 102 153)\", \"hsl\": \"hsl(210 50% "      \
    "40%)\", "                                                                                   \
    "\"hwb\": \"hwb(210 20% 40%)\", \"lab\": \"lab(41.521 -4.573 -33.494)\", "                   \
    "\"lch\": \"lch(41.521 33.805 262.225)\", \"oklab\": \"oklab(0.49931 -0.03304 -0.09297)\", " \
    "\"oklch\": \"oklch(0.49931 0.09866 250.433)\"}"

namespace {

// Bounds of the waits for the program, the window manager and the tools on a loaded machine.
constexpr int kWaitMs = 30000;
// The title the overlays take once they hold the keyboard and the pointer.
const QString kOverlayTitle = QStringLiteral("^Tintwright: pick a color$");
constexpr QRgb kUnique = qRgb(0x33, 0x66, 0x99);
constexpr QRgb kAfter = qRgb(0x10, 0x80, 0x10);  // the desktop once the pick has frozen it

QString Program() { return QStringLiteral(TINTWRIGHT_PROGRAM); }

// Every monitor's rectangle in device pixels: on X11 a screen starts where its monitor does.
std::vector<QRect> Monitors() {
    std::vector<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        monitors.emplace_back(screen->geometry().topLeft(),
                              screen->geometry().size() * screen->devicePixelRatio());
    }
    return monitors;
}

void Xdotool(const QStringList& arguments) {
    const QString out = Run(QStringLiteral("xdotool"), arguments);
    QVERIFY2(!out.startsWith(QStringLiteral("failed")), qPrintable(out));
}

// The overlays once they hold the input: each one's rectangle as the X server has it.
std::vector<QRect> OverlayPlaces() {
    const QString ids =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), kOverlayTitle});
    std::vector<QRect> places;
    if (ids.startsWith(QStringLiteral("failed"))) return places;
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        const auto number = [&info](const char* name) {
            return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)))
                .match(info)
                .captured(1)
                .toInt();
        };
        places.emplace_back(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                            number("Width"), number("Height"));
    }
    std::sort(places.begin(), places.end(),
              [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    return places;
}

// The root window as the screen shows it now.
QImage ScreenNow() {
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(kWaitMs)) return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

class Pick {
  public:
    explicit Pick(const QStringList& arguments) {
        process_.start(Program(), QStringList{QStringLiteral("--pick")} + arguments);
        process_.waitForStarted(kWaitMs);
    }
    ~Pick() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
    }

    // Until every monitor has its overlay holding the input.
    bool WaitReady(std::size_t overlays) {
        return QTest::qWaitFor(
                   [&] {
                       return process_.state() != QProcess::Running ||
                              OverlayPlaces().size() == overlays;
                   },
                   kWaitMs) &&
               process_.state() == QProcess::Running;
    }
    void Terminate() { process_.terminate(); }
    bool EndedBySignal() const { return process_.exitStatus() == QProcess::CrashExit; }
    // The exit status, the output and the errors once it has ended.
    bool WaitEnded() { return process_.waitForFinished(kWaitMs); }
    int status() const { return process_.exitCode(); }
    QString out() { return QString::fromUtf8(process_.readAllStandardOutput()); }
    QString err() { return QString::fromUtf8(process_.readAllStandardError()); }

  private:
    QProcess process_;
};

}  // namespace

class PickCommandE2eTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void one_monitor();
    void copy();
    void desktop_picker();
    void keyboard_held();
    void two_monitors();

  private:
    // The backdrop with the unique pixel at `unique`, under the focused window of the test's own.
    void Desktop(QPoint unique);
    // --pick started with the pointer at `start`, ready once every monitor has its overlay; the
    // xdotool commands then, and the line printed (empty with any other status than `status`).
    QString PickWith(QPoint start, const QList<QStringList>& commands, int status,
                     const QStringList& arguments = {});

    std::unique_ptr<XBackdrop> backdrop_;
    std::unique_ptr<QWidget> focused_;
    QPoint unique_;
};

void PickCommandE2eTest::init() {
    // A window of the test's own only where it can have the focus away from the pick.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    focused_.reset(PlainWindow(qRgb(200, 200, 200), QRect(40, 40, 200, 120)));
}

void PickCommandE2eTest::cleanup() {
    focused_.reset();
    backdrop_.reset();
}

void PickCommandE2eTest::Desktop(QPoint unique) {
    unique_ = unique;
    QRect whole;
    for (const QRect& monitor : Monitors()) whole |= monitor;
    backdrop_ = std::make_unique<XBackdrop>(whole, [unique](int x, int y) {
        return QPoint(x, y) == unique ? kUnique : Stripes({x, y});
    });
    QVERIFY2(backdrop_->error().isEmpty(), qPrintable(backdrop_->error()));
    focused_->show();
    focused_->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), focused_.get(), kWaitMs);
}

QString PickCommandE2eTest::PickWith(QPoint start, const QList<QStringList>& commands, int status,
                                     const QStringList& arguments) {
    Xdotool({QStringLiteral("mousemove"), QString::number(start.x()), QString::number(start.y())});
    Pick pick(arguments);
    const std::size_t monitors = Monitors().size();
    if (!pick.WaitReady(monitors)) {
        pick.WaitEnded();
        QTest::qFail(qPrintable(QStringLiteral("no overlays: ") + pick.err()), __FILE__, __LINE__);
        return {};
    }
    // The overlays stand where the monitors are.
    const std::vector<QRect> places = OverlayPlaces();
    const std::vector<QRect> expected = Monitors();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (places[i] != expected[i]) {
            QTest::qFail(qPrintable(QStringLiteral("an overlay at %1,%2 %3x%4")
                                        .arg(places[i].x())
                                        .arg(places[i].y())
                                        .arg(places[i].width())
                                        .arg(places[i].height())),
                         __FILE__, __LINE__);
            return {};
        }
    }
    for (const QStringList& command : commands) {
        Xdotool(command);
        if (QTest::currentTestFailed()) return {};
    }
    if (!pick.WaitEnded()) {
        QTest::qFail("the pick never ended", __FILE__, __LINE__);
        return {};
    }
    const QString out = pick.out();
    const QString err = pick.err();
    if (pick.status() != status) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("status %1, output %2, errors %3").arg(pick.status()).arg(out, err)),
            __FILE__, __LINE__);
        return {};
    }
    return out;
}

namespace {

QStringList ClickAt(QPoint at) {
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1")};
}

QStringList Keys(const QStringList& keys) {
    return QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
           keys;
}

}  // namespace

void PickCommandE2eTest::one_monitor() {
    // 23 right of and 14 above the middle, on a column line's odd pixel.
    const QPoint unique(823, 587);
    Desktop(unique);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(PickWith({200, 200}, {ClickAt(unique)}, 0), QStringLiteral("#336699\n"));
    QCOMPARE(PickWith(unique - QPoint(1, 0),
                      {Keys({QStringLiteral("Right"), QStringLiteral("Return")})}, 0),
             QStringLiteral("#336699\n"));
    // The pointer followed the key.
    QCOMPARE(
        Run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}).section(u' ', 0, 1),
        QStringLiteral("x:823 y:587"));
    // Ten up with Shift, three down and one back left, then Space.
    QCOMPARE(
        PickWith(unique + QPoint(1, 7),
                 {Keys({QStringLiteral("shift+Up"), QStringLiteral("Down"), QStringLiteral("Down"),
                        QStringLiteral("Down"), QStringLiteral("Left"), QStringLiteral("space")})},
                 0),
        QStringLiteral("#336699\n"));
    QCOMPARE(PickWith(unique, {Keys({QStringLiteral("Escape")})}, 1), QString());
    QCOMPARE(PickWith(unique, {{QStringLiteral("click"), QStringLiteral("3")}}, 1), QString());
    QCOMPARE(PickWith({5, 5}, {ClickAt(unique)}, 0,
                      {QStringLiteral("--format"), QStringLiteral("json")}),
             QStringLiteral("{\"x\": 823, \"y\": 587, \"html\": \"#336699\", " kCssOf336699 "}\n"));

    // Frozen: the desktop changes under the overlay, which still shows every pixel as it was.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("1590"), QStringLiteral("1190")});
    Pick pick({});
    QVERIFY2(pick.WaitReady(1), qPrintable(pick.err()));
    QVERIFY2(backdrop_->Repaint([](int, int) { return kAfter; }), qPrintable(backdrop_->error()));
    const QImage shown = ScreenNow();
    QCOMPARE(shown.size(), QSize(1600, 1200));
    // Below the test's own window and left of the loupe, beside the pointer at the bottom right:
    // the unique pixel among them.
    for (int y = 400; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const QRgb expected = QPoint(x, y) == unique ? kUnique : Stripes({x, y});
            if ((shown.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 shows %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Hex(shown.pixel(x, y)), Hex(expected))));
            }
        }
    }
    // SIGTERM ends it as it ends the window: by that signal, nothing printed (and, as the private
    // folders check, no file left).
    pick.Terminate();
    QVERIFY(pick.WaitEnded());
    QVERIFY(pick.EndedBySignal());
    QCOMPARE(pick.out(), QString());
}

namespace {

// This process's children, from the kernel's list for each of its threads.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    for (const QString& thread :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(QStringLiteral("/proc/self/task/%1/children").arg(thread));
        if (!list.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& pid : list.readAll().split(' ')) {
            if (!pid.trimmed().isEmpty()) children.push_back(pid.trimmed().toInt());
        }
    }
    return children;
}

}  // namespace

void PickCommandE2eTest::copy() {
    // What the command leaves running becomes this process's child, to be seen and waited for.
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const QPoint unique(823, 587);
    Desktop(unique);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Children(), std::vector<pid_t>{});
    QCOMPARE(PickWith({200, 200}, {ClickAt(unique)}, 0, {QStringLiteral("--copy")}),
             QStringLiteral("#336699\n"));
    const std::vector<pid_t> left = Children();
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(Run(QStringLiteral("xclip"),
                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")}),
             QStringLiteral("#336699"));
    // Another program copies (xclip, in the foreground, serving one paste): the one serving
    // the clipboard ends, and nothing is left.
    QProcess other;
    other.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                 QStringLiteral("-quiet"), QStringLiteral("-loops"), QStringLiteral("1")});
    other.write("another copy");
    other.closeWriteChannel();
    int wait = 0;
    QVERIFY(QTest::qWaitFor([&] { return waitpid(left[0], &wait, WNOHANG) == left[0]; }, kWaitMs));
    QVERIFY(WIFEXITED(wait));
    QCOMPARE(WEXITSTATUS(wait), 0);
    QCOMPARE(Run(QStringLiteral("xclip"),
                 {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")}),
             QStringLiteral("another copy"));
    QVERIFY(other.waitForFinished(kWaitMs));

    // SIGTERM to the command while the pick is shown goes on to the process showing it: both
    // end by it, nothing printed, nothing left.
    Pick pick({QStringLiteral("--copy")});
    QVERIFY2(pick.WaitReady(1), qPrintable(pick.err()));
    pick.Terminate();
    QVERIFY(pick.WaitEnded());
    QVERIFY(pick.EndedBySignal());
    QCOMPARE(pick.out(), QString());
    QCOMPARE(Children(), std::vector<pid_t>{});
    QCOMPARE(Children(), std::vector<pid_t>{});
}

void PickCommandE2eTest::desktop_picker() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
             "run under with_weston.sh at a fractional QT_SCALE_FACTOR");
    QVERIFY(QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0 &&
            QGuiApplication::primaryScreen()->devicePixelRatio() != 2.0);
    PortalFixture fixture;
    QVERIFY2(fixture.StartBus(), qPrintable(fixture.error()));
    QVERIFY2(fixture.StartPortal({QStringLiteral("--color"), QStringLiteral("336699")}),
             qPrintable(fixture.error()));
    QProcess pick;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), fixture.address());
    pick.setProcessEnvironment(environment);
    pick.start(Program(), {QStringLiteral("--pick"), QStringLiteral("--format=json")});
    QVERIFY(pick.waitForFinished(kWaitMs));
    const QString err = QString::fromUtf8(pick.readAllStandardError());
    QCOMPARE(pick.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(pick.readAllStandardOutput()),
             QStringLiteral("{\"html\": \"#336699\", " kCssOf336699 "}\n"));
    QVERIFY2(err.contains(QStringLiteral("its own color picker took the color")), qPrintable(err));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.PortalLine(QStringLiteral("pick ")), kWaitMs);
}

void PickCommandE2eTest::keyboard_held() {
    Desktop({823, 587});
    if (QTest::currentTestFailed()) return;
    // This process holds it, as a desktop shell or a locker would.
    focused_->grabKeyboard();
    QProcess pick;
    pick.start(Program(), {QStringLiteral("--pick")});
    QVERIFY(pick.waitForFinished(kWaitMs));
    focused_->releaseKeyboard();
    QCOMPARE(pick.exitCode(), 3);
    QCOMPARE(pick.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromUtf8(pick.readAllStandardError()),
             QStringLiteral("tintwright: the keyboard and the pointer could not be held for the "
                            "pick (another program holds them, or Qt was told -nograb)\n"));
}

void PickCommandE2eTest::two_monitors() {
    const std::vector<QRect> monitors = Monitors();
    QCOMPARE(monitors.size(), std::size_t{2});
    QCOMPARE(QGuiApplication::screens()[1]->devicePixelRatio(), 2.0);
    QCOMPARE(monitors[1], QRect(1200, 0, 1400, 1000));
    // An odd device pixel of M2, out of reach of Qt's logical positions at scale 2.
    const QPoint unique(1951, 201);
    Desktop(unique);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(
        PickWith({300, 300}, {ClickAt(unique)}, 0,
                 {QStringLiteral("--format"), QStringLiteral("json")}),
        QStringLiteral("{\"x\": 1951, \"y\": 201, \"html\": \"#336699\", " kCssOf336699 "}\n"));
    // From M1, ten and one to the right across the edge, then down.
    QCOMPARE(PickWith({1941, 200},
                      {Keys({QStringLiteral("shift+Right"), QStringLiteral("Down"),
                             QStringLiteral("Return")})},
                      0),
             QStringLiteral("#336699\n"));
}

// In folders of its own, so that anything the program left would show.
int main(int argc, char** argv) {
    return ExecInPrivateFolders<QApplication, PickCommandE2eTest>(argc, argv);
}

#include "pick_command_e2e_test.moc"
