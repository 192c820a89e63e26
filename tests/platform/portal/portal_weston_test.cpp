// The portal client against a stand-in portal that takes a real copy of a real compositor's
// screen (weston-screenshooter under tests/with_weston.sh, whose desktop is one known color).

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <optional>

#include "platform/portal/portal_screenshot.h"
#include "tests/support/portal_fixture.h"
#include "tests/support/private_folders.h"

using tintwright::platform::GrabStatus;
using tintwright::platform::PortalScreenshot;
using tintwright::platform::ScreenGrab;

namespace {

// The compositor paints its desktop a moment after it starts listening; until then a copy
// shows something else.
constexpr int kDesktopShownMs = 20000;

}  // namespace

class PortalWestonTest : public QObject {
    Q_OBJECT
  private slots:
    void copiesTheCompositorsScreen();
};

void PortalWestonTest::copiesTheCompositorsScreen() {
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY"), "not run under with_weston.sh");
    const QRgb background = qEnvironmentVariable("WESTON_BACKGROUND").toUInt(nullptr, 16);
    const QStringList size = qEnvironmentVariable("WESTON_SIZE").split(QLatin1Char('x'));
    QCOMPARE(size.size(), 2);

    PortalFixture fixture;
    QVERIFY2(fixture.StartBus(), qPrintable(fixture.error()));
    QVERIFY2(
        fixture.StartPortal({QStringLiteral("--command"), QStringLiteral("weston-screenshooter")}),
        qPrintable(fixture.error()));
    const ClientBus client(fixture.address());
    {
        PortalScreenshot screenshot(client.connection);
        std::optional<ScreenGrab> shot;
        connect(&screenshot, &PortalScreenshot::Finished, this,
                [&](const ScreenGrab& finished) { shot = finished; });
        const QDeadlineTimer deadline(kDesktopShownMs);
        do {
            shot.reset();
            QVERIFY(screenshot.Request(QString()));
            QTRY_VERIFY_WITH_TIMEOUT(shot, kDesktopShownMs);
            QCOMPARE(shot->status, GrabStatus::Done);
        } while (shot->image.pixel(shot->image.rect().center()) != background &&
                 !deadline.hasExpired());
        QCOMPARE(shot->image.size(), QSize(size[0].toInt(), size[1].toInt()));
        QImage whole(shot->image.size(), QImage::Format_RGB32);
        whole.fill(background);
        QCOMPARE(shot->image, whole);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.PortalLine(QStringLiteral("wrote ")), kDesktopShownMs);
        for (const QString& line : fixture.EndPortal()) {
            if (line.startsWith(QLatin1String("wrote "))) {
                QVERIFY2(!QFile::exists(line.mid(6)), qPrintable(line + " is still there"));
            }
            QVERIFY2(!line.startsWith(QLatin1String("refused ")), qPrintable(line));
        }
    }
}

int main(int argc, char** argv) {
    return ExecInPrivateFolders<QCoreApplication, PortalWestonTest>(argc, argv);
}

#include "portal_weston_test.moc"
