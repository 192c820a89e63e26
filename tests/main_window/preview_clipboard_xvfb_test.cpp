// The preview's copy and paste through a real X server's clipboard (run by with_xvfb.sh): a copy
// offers the color's text alone, as xclip reads it while the window runs; a paste from an owner
// that never hands its data over (clipboard_owner's three stalls) returns at once, changes
// nothing, and ends within the bound as a refused paste; a live owner's color is taken.

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "main_window/preview_swatch.h"
#include "tests/main_window/form_fixture.h"
#include "tests/support/clipboard_owner_process.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

constexpr int kWaitMs = testing::ClipboardOwnerProcess::kWaitMs;

PreviewSwatch& PreviewOf(FormFixture& f) {
    return *qobject_cast<PreviewSwatch*>(f.form.Control("Picture1"));
}

// What xclip reads from the clipboard, the window's event loop running meanwhile to answer it.
QString Xclip(const QStringList& arguments) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                QStringList{QStringLiteral("-o"), QStringLiteral("-selection"),
                            QStringLiteral("clipboard")} +
                    arguments);
    if (!xclip.waitForStarted(kWaitMs)) return QStringLiteral("xclip did not start");
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, kWaitMs)) {
        return QStringLiteral("xclip did not end");
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

}  // namespace

class PreviewClipboardXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    }

    void aCopyOffersTheTextAlone() {
        FormFixture f;
        f.Field("THTML(0)")->setText(QStringLiteral("#336699"));
        f.Button("ComputeHTML")->click();
        QTest::keyClick(&PreviewOf(f), Qt::Key_C, Qt::ControlModifier);
        const QStringList targets = Xclip({QStringLiteral("-t"), QStringLiteral("TARGETS")})
                                        .split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(targets.contains(QStringLiteral("UTF8_STRING")), qPrintable(targets.join(u' ')));
        QVERIFY2(!targets.contains(QStringLiteral("application/x-color")),
                 qPrintable(targets.join(u' ')));
        QCOMPARE(Xclip({}), QStringLiteral("#336699"));
    }

    void aPasteFromAnOwnerHoldsNothingUp_data() {
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<QString>("html");  // what the HTML panel shows once the paste is over
        QTest::newRow("ignores every request") << QStringList{"silent"} << "#000000";
        QTest::newRow("answers TARGETS alone") << QStringList{"targets"} << "#000000";
        QTest::newRow("stalls in INCR") << QStringList{"incr-stall"} << "#000000";
        QTest::newRow("live") << QStringList{"text", "#FF8000"} << "#FF8000";
    }

    void aPasteFromAnOwnerHoldsNothingUp() {
        QFETCH(QStringList, owner);
        QFETCH(QString, html);
        testing::ClipboardOwnerProcess process;
        QVERIFY(process.Start(owner));
        FormFixture f;
        PreviewSwatch& preview = PreviewOf(f);
        QSignalSpy refused(&preview, &PreviewSwatch::PasteRefused);
        const QStringList before = f.AllTexts();
        QTest::keyClick(&preview, Qt::Key_V, Qt::ControlModifier);
        // The key is handled and the paste still waits on the owner: the window goes on.
        QCOMPARE(f.AllTexts(), before);
        QCOMPARE(refused.size(), 0);
        const bool stalled = html == QLatin1String("#000000");
        if (stalled) {
            QVERIFY(refused.wait(kWaitMs));
            QCOMPARE(refused.front().front().value<platform::PasteRefusal>(),
                     platform::PasteRefusal::NoAnswer);
            QCOMPARE(f.AllTexts(), before);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(f.Texts(FieldArray::THTML), QStringList{html}, kWaitMs);
            QCOMPARE(refused.size(), 0);
        }
        QCOMPARE(process.NextLine(), QByteArray("asked TARGETS\n"));
        QVERIFY(f.messages.shown().empty());
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PreviewClipboardXvfbTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "preview_clipboard_xvfb_test.moc"
