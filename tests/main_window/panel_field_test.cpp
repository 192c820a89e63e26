// Entering a panel field selects its whole text, by Tab and by click, so the next keys replace
// it; a click in a field that already has the focus places the cursor as usual.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>

#include "main_window/panel_field.h"
#include "tests/main_window/form_fixture.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

void ClickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

}  // namespace

// Each test builds its own FormFixture, so neither texts nor focus carry over from one test to the
// next. The clipboard belongs to the application and does carry over.
class PanelFieldTest : public QObject {
    Q_OBJECT
  private slots:
    void tabSelectsTheWholeText() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // Focus set by the program gives Tab a known start, whichever field the form would focus
        // first.
        f.Field("TRGB(0)")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QLineEdit* green = f.Field("TRGB(1)");
        QCOMPARE(QApplication::focusWidget(), green);
        QCOMPARE(green->selectedText(), QStringLiteral("0.0"));
        // Going back enters TRGB(0) by the keyboard this time, so its selection comes from Backtab
        // and not from the setFocus above.
        QTest::keyClick(green, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.Field("TRGB(0)")->selectedText(), QStringLiteral("0.0"));
    }

    void clickSelectsTheWholeText_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("R") << "TRGB(0)";
        QTest::newRow("H") << "THSV(0)";
        QTest::newRow("K") << "TCMYK(3)";
        QTest::newRow("HTML") << "THTML(0)";
    }

    void clickSelectsTheWholeText() {
        QFETCH(QString, field);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QLineEdit* box = f.Field(field.toStdString());
        // Read before the click, since the starting text differs from field to field.
        const QString text = box->text();
        ClickAt(box, QPoint(3, box->height() / 2));  // lands before the first character
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), text);
        // The keys arrive one by one: the first replaces the selection and the rest must append.
        // Were the text selected again after each key, only "5" would remain.
        QTest::keyClicks(box, "0.25");
        QCOMPARE(box->text(), QStringLiteral("0.25"));  // every character kept
    }

    void secondClickPlacesTheCursor() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QLineEdit* box = f.Field("TCMY(1)");
        // This click only brings the focus; the one under test is the next, near the right edge.
        ClickAt(box, box->rect().center());
        ClickAt(box, QPoint(box->width() - 3, box->height() / 2));
        QVERIFY(!box->hasSelectedText());
    }

    void pasteFromTheContextMenuGoesInAtTheCursor() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QLineEdit* box = f.Field("TRGB(0)");
        box->setFocus();
        box->setText(QStringLiteral("0.25"));
        // Between "0" and ".25", so a paste of "9" gives "09.25". Had the focus coming back from
        // the menu selected everything, the result would be "9"; with the cursor at the end,
        // "0.259".
        box->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(3, 3),
                                    box->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(box, &menuEvent);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);  // "&Paste"
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("09.25"));
    }

    void fieldsHaveNoLengthLimit() {
        FormFixture f;
        // Longer than QLineEdit's default maximum of 32767 characters, which would cut the text
        // short.
        const QString longText(40000, QLatin1Char('1'));
        f.Field("TRGB(0)")->setText(longText);
        QCOMPARE(f.Field("TRGB(0)")->text(), longText);
        QVERIFY(qobject_cast<PanelField*>(f.Field("TRGB(0)")));
    }
};

QTEST_MAIN(PanelFieldTest)
#include "panel_field_test.moc"
