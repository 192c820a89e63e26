// A CSS color text from another program, end to end under Xvfb with a window manager: xclip holds
// "hsl(220 60% 50%)" on the X clipboard, the user clicks the preview and presses Ctrl+V through
// the X server, and the RGB fields must read 0.2 0.4 0.8 with the contrast line giving the ratio
// against the white Outer. Then the preview's context menu, opened by the right button, the Menu
// key and Shift+F10 as the X server delivers them, opens once each, and its hsl() entry chosen
// with the keys puts that text on the X clipboard, where xclip reads it.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "main_window/main_form.h"
#include "main_window/preview_swatch.h"
#include "tests/capture/x_screen_tools.h"
#include "tests/e2e/e2e_program.h"

using namespace tintwright;
using namespace tintwright::testing;

namespace {

// Bounds of the waits for the window manager, xclip and the program on a loaded machine.
constexpr int kWaitMs = 30000;

void Keys(const QString& keys) {
    const QString out = Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    QVERIFY2(!out.startsWith(QStringLiteral("failed")), qPrintable(out));
}

// The middle of a widget on the screen, as the X server has it.
QPoint MiddleOnScreen(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint inWindow = widget.mapTo(window, widget.rect().center());
    return ScreenPlace(*window) + DevicePixelOf(inWindow, window->devicePixelRatioF());
}

}  // namespace

class CssPasteE2eTest : public QObject {
    Q_OBJECT
  private slots:
    void pasteFromXclipAndCopyFromTheMenu();
};

void CssPasteE2eTest::pasteFromXclipAndCopyFromTheMenu() {
    Program program;
    MainForm& form = program.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &form, kWaitMs);
    auto* preview = qobject_cast<PreviewSwatch*>(form.Control("Picture1"));
    auto* line = qobject_cast<QLabel*>(form.Control("Label22"));
    QVERIFY(preview && line);

    // xclip in the foreground holds the clipboard until it is ended, when this test ends.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard")});
    QVERIFY(xclip.waitForStarted(kWaitMs));
    xclip.write("hsl(220 60% 50%)");
    xclip.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(),
                              QStringLiteral("hsl(220 60% 50%)"), kWaitMs);

    const QPoint middle = MiddleOnScreen(*preview);
    const QString pressed = PressAt(middle, 1);
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QTRY_VERIFY_WITH_TIMEOUT(preview->hasFocus(), kWaitMs);
    Keys(QStringLiteral("ctrl+v"));
    QTRY_COMPARE_WITH_TIMEOUT(Fields(form), (QStringList{"0.2", "0.4", "0.8"}), kWaitMs);
    // #3366cc on white: 5.366.
    QCOMPARE(line->text(), QStringLiteral("Inner on Outer 5.36:1  AA"));
    QCOMPARE(preview->accessibleDescription(), line->text());
    QVERIFY(program.messages().shown().empty());
    xclip.kill();
    xclip.waitForFinished(kWaitMs);

    const QString expectedHsl = QStringLiteral("Copy as hsl(220 60% 50%)");
    const auto opens = [&](auto&& open) {
        open();
        QTRY_VERIFY_WITH_TIMEOUT(preview->OpenMenu() && preview->OpenMenu()->isVisible(), kWaitMs);
        QCOMPARE(preview->OpenMenu()->actions().at(2)->text(), expectedHsl);
    };
    const auto closes = [&] {
        Keys(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!preview->OpenMenu()->isVisible(), kWaitMs);
    };
    opens([&] {
        const QString right = PressAt(middle, 3);
        QVERIFY2(right.isEmpty(), qPrintable(right));
    });
    closes();
    // The button's release over the menu chose nothing: nothing was copied.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // Each key opens it once, though X11 sends the Menu key both as a key and as a menu event:
    // the shows are counted to the end, after everything the X server sent.
    QSignalSpy shows(preview->OpenMenu(), &QMenu::aboutToShow);
    opens([&] { Keys(QStringLiteral("Menu")); });
    closes();
    opens([&] { Keys(QStringLiteral("shift+F10")); });
    closes();

    // The third entry, hsl(), by the keys: Down three times from the menu's top, Enter.
    opens([&] { Keys(QStringLiteral("Menu")); });
    for (int i = 0; i < 3; ++i) Keys(QStringLiteral("Down"));
    QTRY_VERIFY_WITH_TIMEOUT(preview->OpenMenu()->activeAction() != nullptr, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(preview->OpenMenu()->activeAction()->text(), expectedHsl, kWaitMs);
    Keys(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(!preview->OpenMenu()->isVisible(), kWaitMs);

    // This program holds the clipboard now and answers xclip from its event loop, which runs
    // while the test waits for xclip to end.
    QProcess reader;
    reader.start(QStringLiteral("xclip"),
                 {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, kWaitMs);
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()), QStringLiteral("hsl(220 60% 50%)"));
    QCOMPARE(shows.count(), 3);
}

QTEST_MAIN(CssPasteE2eTest)
#include "css_paste_e2e_test.moc"
