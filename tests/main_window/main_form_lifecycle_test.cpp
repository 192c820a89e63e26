// The window's own commands: About with its caption toggle, Esc as the cancel button, Always
// on Top, the closing confirmation both ways, and Exit, with the capture window alongside.

#include <QApplication>
#include <QTest>

#include "tests/main_window/form_fixture.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

// A real press and release at the button's center. It suits a window that is on screen; the test
// that works on a hidden window calls click() on the button instead.
void Click(FormFixture& f, std::string_view button) {
    QAbstractButton* b = f.Button(button);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// Splits only at CR LF pairs, so a message written with bare line feeds would come back as a
// single line and fail the count. Empty lines are kept as empty strings.
QStringList Lines(const std::string& text) {
    return QString::fromStdString(text).split(QStringLiteral("\r\n"));
}

}  // namespace

class MainFormLifecycleTest : public QObject {
    Q_OBJECT
  private slots:
    void aboutTogglesTheCaptionBeforeTheBox() {
        FormFixture f;
        QStringList captionsWhileOpen;
        // The hook runs while the box is being shown, so it records the caption the user would see
        // behind the box, not the one left after it.
        f.messages.onShow = [&] { captionsWhileOpen << f.form.windowTitle(); };
        QVERIFY(f.ShowAndActivate());
        // The start-up caption carries the version, so the first About sets the plain name, the
        // second changes it and the third brings it back. Three clicks cover the whole cycle.
        for (int i = 0; i < 3; ++i) Click(f, "Command2");
        QCOMPARE(captionsWhileOpen, (QStringList{"Tintwright", "Tintwrong", "Tintwright"}));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Tintwright"));
    }

    void aboutBoxText() {
        FormFixture f;
        Click(f, "Command2");
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        const auto& box = f.messages.shown()[0];
        QCOMPARE(box.kind, platform::BoxKind::InformationOk);
        QCOMPARE(box.title, std::string("About Tintwright"));
        const QStringList lines = Lines(box.text);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0],
                 QStringLiteral("Color selection/color model translation utility, v1.02"));
        QCOMPARE(lines[1], QStringLiteral("August 8, 2000"));
        QCOMPARE(lines[2], QString());
        // The wording after the dash is left open: the line has to start as a list item and have
        // some text beyond those two characters.
        QVERIFY(lines[3].startsWith(QStringLiteral("- ")) && lines[3].size() > 2);
        QVERIFY(lines[4].startsWith(QStringLiteral("- ")) && lines[4].size() > 2);
    }

    void escapeFromAFieldIsAbout() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QLineEdit* hue = f.Field("THSV(0)");
        hue->setFocus();
        QTest::keyClick(hue, Qt::Key_Escape);
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        QCOMPARE(f.messages.shown()[0].title, std::string("About Tintwright"));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Tintwright"));
        // Esc must reach the cancel button without changing the field it was pressed in. The hue
        // of black still reads -1.0.
        QCOMPARE(hue->text(), QStringLiteral("-1.0"));
    }

    void accessKeyClicksAbout() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // The key goes to whichever widget has the focus, as from a real keyboard, and the window
        // has to be active for the shortcut to be matched.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        // An access key presses the button visibly: the click follows a moment later.
        QTRY_COMPARE(f.messages.shown().size(), std::size_t{1});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Tintwright"));
    }

    void alwaysOnTopAsksTheWindowOrder() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "OnTop");
        Click(f, "OnTop");
        QCOMPARE(f.windowOrder.requests().size(), std::size_t{2});
        // Each click makes one request, for this very window: topmost first, then not topmost.
        QCOMPARE(f.windowOrder.requests()[0].window, &f.form);
        QVERIFY(f.windowOrder.requests()[0].topmost);
        QVERIFY(!f.windowOrder.requests()[1].topmost);
        QVERIFY(!f.Button("OnTop")->isChecked());
    }

    void alwaysOnTopDisabledWhereNotOffered() {
        FormFixture f;
        f.windowOrder.SetSupport(platform::TopmostSupport::NotOffered);
        // The fixture's own form was built before the support was changed, so a second form is
        // needed to see the new setting. The first then serves as the contrast at the end.
        MainForm form({f.messages, f.windowOrder, f.colorDialog, f.screen, f.bell});
        auto* onTop = qobject_cast<QAbstractButton*>(form.Control("OnTop"));
        QVERIFY(!onTop->isEnabled());
        QVERIFY(onTop->toolTip().contains(QStringLiteral("no program keep its window above")));
        QVERIFY(f.Button("OnTop")->isEnabled());  // offered: as it always was
        QVERIFY(f.Button("OnTop")->toolTip().isEmpty());
    }

    // The main window is hidden while the desktop copies the screen; Exit and a confirmed close
    // can still reach it (from the session, say) and must not leave the request behind.
    void exitOrCloseDuringAPendingGrabCancelsIt_data() {
        // There is no row for a close answered No, because that keeps the capture window, while
        // the test below expects it gone in every row.
        QTest::addColumn<bool>("exit");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Exit, then No") << true << false;
        QTest::newRow("Exit, then Yes") << true << true;
        QTest::newRow("close, Yes") << false << true;
    }
    void exitOrCloseDuringAPendingGrabCancelsIt() {
        QFETCH(bool, exit);
        QFETCH(bool, confirmed);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "CapButton");
        // A QPointer turns null when its window is destroyed, so it can be tested after the close,
        // where a plain pointer would dangle.
        QPointer<ScreenCap> capture = f.form.CaptureWindow();
        f.screen.SetAnswerOnDemand(true);
        capture->GrabScreenClicked();
        QVERIFY(f.screen.Pending());
        QVERIFY(!f.form.isVisible());
        f.messages.SetNextAnswer(confirmed ? platform::BoxAnswer::Yes : platform::BoxAnswer::No);
        if (exit) {
            // The main window is hidden at this point, so the button is clicked by a call instead
            // of by a mouse event.
            f.Button("Command1")->click();
        } else {
            QVERIFY(f.form.close());
        }
        QCOMPARE(f.screen.cancels(), 1);
        QVERIFY(!f.screen.Pending());
        QVERIFY(capture.isNull());
        // After Exit answered No the main window has to be visible again, although the pending
        // grab had hidden it. Otherwise the program would run on with no window to reach it by.
        QCOMPARE(f.form.isVisible(), !confirmed);
        QCOMPARE(f.messages.shown().size(), std::size_t{1});  // the closing question only
    }

    void closeAnsweredNoKeepsEverything() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "CapButton");
        QPointer<ScreenCap> capture = f.form.CaptureWindow();
        QVERIFY(capture && capture->isVisible());
        f.messages.SetNextAnswer(platform::BoxAnswer::No);
        // close() returns false when the window refuses to close, which is how the No answer shows
        // here.
        QVERIFY(!f.form.close());
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        QCOMPARE(f.messages.shown()[0].text, std::string("Are you sure?"));
        QCOMPARE(f.messages.shown()[0].kind, platform::BoxKind::QuestionYesNo);
        QCOMPARE(f.messages.shown()[0].title, std::string("Exit"));
        QVERIFY(f.form.isVisible());
        QVERIFY(capture && capture->isVisible());
    }

    void closeAnsweredYesClosesTheHiddenCaptureWindowToo() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "CapButton");
        QPointer<ScreenCap> capture = f.form.CaptureWindow();
        // Hiding leaves the capture window alive, so the confirmed close has to destroy it even
        // though nothing of it is on screen.
        capture->hide();
        f.messages.SetNextAnswer(platform::BoxAnswer::Yes);
        QVERIFY(f.form.close());
        QVERIFY(!f.form.isVisible());
        QVERIFY(capture.isNull());
    }

    void closeBeforeAnyCaptureWindow() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // The capture window is created by the first click on Grab, so closing must also cope with
        // there being none.
        QVERIFY(f.form.close());  // nothing scripted: the box answers Yes
        QVERIFY(f.form.CaptureWindow() == nullptr);
    }

    void exitClosesTheCaptureWindowThenAsks() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "CapButton");
        QPointer<ScreenCap> capture = f.form.CaptureWindow();
        // Exit closes the capture window before it asks, unlike closing by the title bar, which
        // asks first and keeps that window on No. The check runs inside the box to pin down this
        // order.
        f.messages.onShow = [&] { QVERIFY(capture.isNull()); };
        f.messages.SetNextAnswer(platform::BoxAnswer::No);
        Click(f, "Command1");
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        QCOMPARE(f.messages.shown()[0].text, std::string("Are you sure?"));
        // No stops the exit itself but does not bring the capture window back.
        QVERIFY(f.form.isVisible());
        QVERIFY(capture.isNull());
        // "Grab..." opens a fresh one.
        Click(f, "CapButton");
        QVERIFY(f.form.CaptureWindow() && f.form.CaptureWindow()->isVisible());
        f.messages.onShow = nullptr;
        Click(f, "Command1");  // Yes
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.form.CaptureWindow() == nullptr);
    }

    void grabShowsTheSameWindowAgain() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "CapButton");
        QPointer<ScreenCap> first = f.form.CaptureWindow();
        // Without a parent the capture window is a top-level window of its own, so the main window
        // does not destroy it as a child and has to close it explicitly.
        QVERIFY(first && first->isWindow() && first->parentWidget() == nullptr);
        first->hide();
        Click(f, "CapButton");
        // The same address shows that Grab reuses a hidden window instead of building a second
        // one.
        QCOMPARE(f.form.CaptureWindow(), first.data());
        QVERIFY(first->isVisible());
        QVERIFY(f.form.isVisible());
    }
};

// The test class is defined in this source file, so its moc output is included below; without it
// the Q_OBJECT class would not link.
QTEST_MAIN(MainFormLifecycleTest)
#include "main_form_lifecycle_test.moc"
