// "Grab Screen" through the desktop portal with the program's own window and services, where a
// session must use the portal: on Qt's Wayland platform under a headless weston (run through
// tests/with_weston.sh), the stand-in portal taking a real copy of that compositor's screen with
// weston-screenshooter; and on Qt's xcb platform inside a Wayland session (on Xvfb, with
// XDG_SESSION_TYPE=wayland), where the stand-in answers with a PNG unlike the X root, so a copy
// of the root could not pass. The color is grabbed, clicked, taken with Ok and shown in the RGB
// fields; the main window is not in the picture.
//
// The stand-in's private bus is this session's bus: the program's own choice of source and of
// bus is what runs. Messages are scripted, so a refusal shows as a failure, not a box to close.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "main_window/main_form.h"
#include "tests/e2e/e2e_program.h"
#include "tests/support/portal_fixture.h"
#include "tests/support/private_folders.h"
#include "tests/support/scripted_message_box.h"

using namespace tintwright;

namespace {

// Bounds of the waits for the compositor, the portal and the program, for a loaded machine.
constexpr int kWaitMs = 30000;
// What the stand-in answers on X11: no X server's empty root looks like it.
constexpr QRgb kPortalColor = qRgb(0x5a, 0xc3, 0x3c);

void Click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

}  // namespace

class CapturePortalTest : public QObject {
    Q_OBJECT
  private slots:
    void grabbedColorReachesTheRgbFields();
};

void CapturePortalTest::grabbedColorReachesTheRgbFields() {
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    QVERIFY2(wayland || (QGuiApplication::platformName() == QLatin1String("xcb") &&
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")),
             "run under with_weston.sh, or on xcb with XDG_SESSION_TYPE=wayland");
    PortalFixture fixture;
    QVERIFY2(fixture.StartBus(), qPrintable(fixture.error()));
    QRgb expected = kPortalColor;
    QStringList answer;
    if (wayland) {
        expected = qEnvironmentVariable("WESTON_BACKGROUND").toUInt(nullptr, 16) | 0xFF000000u;
        answer = QStringList{QStringLiteral("--command"), QStringLiteral("weston-screenshooter")};
    } else {
        QImage desktop(640, 480, QImage::Format_RGB32);
        desktop.fill(kPortalColor);
        const QString png = fixture.dir() + QStringLiteral("/desktop.png");
        QVERIFY(desktop.save(png));
        answer = QStringList{QStringLiteral("--png"), png};
    }
    QVERIFY2(fixture.StartPortal(answer), qPrintable(fixture.error()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", fixture.address().toUtf8());

    {
        testing::Program program;
        MainForm& form = program.form();
        const platform::ScriptedMessageBox& messages = program.messages();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, kWaitMs));
        // Only Qt's Wayland platform has no topmost band to offer.
        QCOMPARE(form.Control("OnTop")->isEnabled(), !wayland);
        Click(form.Control("NumberStyle(1)"));  // Decimal: the fields show bytes
        Click(form.Control("CapButton"));
        ScreenCap* capture = form.CaptureWindow();
        QVERIFY(capture != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(capture, kWaitMs));

        const QImage blank = capture->Grab().Picture();
        Click(capture->findChild<QWidget*>(QStringLiteral("Command1")));
        QTRY_VERIFY_WITH_TIMEOUT(capture->Grab().Picture() != blank || !messages.shown().empty(),
                                 kWaitMs);
        for (const auto& shown : messages.shown()) QFAIL(shown.text.c_str());
        QVERIFY(form.isVisible());
        QVERIFY(capture->isVisible());
        // The stand-in's lines come through a pipe, heard in no fixed order with the bus.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.PortalLine(QStringLiteral("request ")), kWaitMs);
        const QString request = *fixture.PortalLine(QStringLiteral("request "));
        QCOMPARE(request.section(QStringLiteral("parent="), 1).startsWith(QLatin1String("x11:")),
                 !wayland);

        // The whole picture is the desktop: neither window shows in it.
        const QImage& picture = capture->Grab().Picture();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("picture at %1,%2 is %3, not the desktop")
                                         .arg(x)
                                         .arg(y)
                                         .arg(picture.pixel(x, y) & 0xFFFFFF, 6, 16)));
                }
            }
        }
        PictureBox& grab = capture->Grab();
        QTest::mouseClick(&grab, Qt::LeftButton, {}, grab.contentsRect().center());
        Click(capture->findChild<QWidget*>(QStringLiteral("Command2")));
        const auto text = [](int byte) { return QStringLiteral("%1.0").arg(byte); };
        QCOMPARE(testing::Fields(form), (QStringList{text(qRed(expected)), text(qGreen(expected)),
                                                     text(qBlue(expected))}));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.PortalLine(QStringLiteral("wrote ")), kWaitMs);
        const QString wrote = *fixture.PortalLine(QStringLiteral("wrote "));
        QVERIFY2(!QFile::exists(wrote), qPrintable(wrote + " is still there"));
    }
}

int main(int argc, char** argv) {
    return ExecInPrivateFolders<QApplication, CapturePortalTest>(argc, argv);
}

#include "capture_portal_test.moc"
