// The real program on Qt's Wayland platform under a headless weston (run it through
// tests/with_weston.sh, whose desktop is one known color): its window shows on the compositor's
// screen, as weston-screenshooter copies it, and SIGTERM ends it and takes the window away.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Bounds of the waits for the compositor and the program, generous for a loaded machine.
constexpr int kShownMs = 30000;
constexpr int kEndMs = 10000;
// Smaller than the main window at any face size.
constexpr QSize kLeastWindow(300, 200);

// The compositor's screen now, copied by weston-screenshooter into a folder of its own.
QImage Screen() {
    QTemporaryDir folder;
    QProcess copy;
    copy.setWorkingDirectory(folder.path());
    copy.start(QStringLiteral("weston-screenshooter"), {});
    if (!copy.waitForFinished(kEndMs) || copy.exitCode() != 0) return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.size() == 1 ? QImage(QDir(folder.path()).filePath(shots[0])) : QImage();
}

// Where the screen differs from the desktop's own color.
QRect Drawn(const QImage& screen, QRgb background) {
    QRect drawn;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if ((screen.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

}  // namespace

class WaylandWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsItsWindowAndEndsOnSigterm();
};

void WaylandWindowTest::showsItsWindowAndEndsOnSigterm() {
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY"), "not run under with_weston.sh");
    const QRgb background = qEnvironmentVariable("WESTON_BACKGROUND").toUInt(nullptr, 16);
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(Screen(), background).isEmpty(), kShownMs);

    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTWRIGHT_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    QRect drawn;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (drawn = Drawn(Screen(), background)).width() >= kLeastWindow.width() &&
            drawn.height() >= kLeastWindow.height(),
        qPrintable(QString::fromLocal8Bit(program.readAllStandardError())), kShownMs);
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(kEndMs));
    QCOMPARE(program.exitCode(), SIGTERM);  // ended by the signal, not by a crash of its own
    const QByteArray complaints = program.readAllStandardError();
    QVERIFY2(complaints.isEmpty(), complaints.constData());
    QTRY_VERIFY_WITH_TIMEOUT(Drawn(Screen(), background).isEmpty(), kShownMs);
}

QTEST_GUILESS_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
