// The color commands driven through the window's own widgets: texts typed and Translate
// clicked, the style and slot switches clicked, Pick, the preview and the contrast line after a
// refresh, and the all-or-nothing overflow box.

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <utility>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "engine/conversions.h"
#include "main_window/preview_swatch.h"
#include "panels/command_messages.h"
#include "tests/main_window/form_fixture.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

// Clicking a field selects its whole text, so the keys typed replace it.
void TypeInto(FormFixture& f, std::string_view field, const QString& text) {
    // The box's own center is used because mouseClick takes widget coordinates. The field keeps
    // the focus after the keys, with its text typed but not translated until a button is clicked.
    QLineEdit* box = f.Field(field);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::keyClicks(box, text);
}

// Sends a real press and release to the middle of the button instead of calling its handler, so
// the widget's signal wiring is part of what each test checks.
void Click(FormFixture& f, std::string_view button) {
    QAbstractButton* b = f.Button(button);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// The cast result is dereferenced at once, so the form must hold a PreviewSwatch under the name
// Picture1. The reference stays valid as long as the fixture's form does.
PreviewSwatch& SwatchOf(FormFixture& f) {
    return *qobject_cast<PreviewSwatch*>(f.form.Control("Picture1"));
}

}  // namespace

// Each test slot builds its own FormFixture, so no color, text or message carries over from one
// test to the next, and the slots can run alone or in any order.
class MainFormCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row types into one panel and states what the RGB and HTML panels must then show. The
    // length of the typed list decides how many fields are filled: one for HTML, four for CMYK,
    // three for the others.
    void translateTyped_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("rgb");
        QTest::addColumn<QString>("html");
        QTest::newRow("RGB") << "TRGB" << QStringList{"0.2", "0.4", "0.6"}
                             << QStringList{"0.2", "0.4", "0.6"} << "#336699";
        QTest::newRow("HSV") << "THSV" << QStringList{"120", "1", "1"}
                             << QStringList{"0.0", "1.0", "0.0"} << "#00FF00";
        QTest::newRow("CMY") << "TCMY" << QStringList{"0", "1", "1"}
                             << QStringList{"1.0", "0.0", "0.0"} << "#FF0000";
        // Full cyan without black takes all the red away and leaves green and blue at 1, hence
        // #00FFFF.
        QTest::newRow("CMYK") << "TCMYK" << QStringList{"1", "0", "0", "0"}
                              << QStringList{"0.0", "1.0", "1.0"} << "#00FFFF";
        // White does not come back as exactly 1 from YIQ. The RGB fields keep the small excess,
        // such as 1.003, while the HTML text stops at FF for it. Green at 0.997 gives 0.997 * 255
        // = 254.2, which is FE.
        QTest::newRow("YIQ") << "TYIQ" << QStringList{"1", "0", "0"}
                             << QStringList{"1.003", "0.997", "1.008"} << "#FFFEFF";
        // Gray 0.5 is 127.5 as a byte and becomes 128, which is 80 in hexadecimal.
        QTest::newRow("YUV") << "TYUV" << QStringList{"0.5", "0", "0"}
                             << QStringList{"0.5", "0.5", "0.5"} << "#808080";
        // The way back is inexact too: 0x80 is 128, and 128 / 255 = 0.50196 is shown with three
        // decimals as 0.502.
        QTest::newRow("HTML") << "THTML" << QStringList{"#FF8000"}
                              << QStringList{"1.0", "0.502", "0.0"} << "#FF8000";
    }

    // Runs once for each row above: it types the row's texts into one panel, clicks that panel's
    // Translate and reads the result from the RGB and HTML panels.
    void translateTyped() {
        QFETCH(QString, prefix);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, rgb);
        QFETCH(QString, html);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        for (int i = 0; i < typed.size(); ++i) {
            // The loop index becomes part of the control name, so the fourth CMYK text goes to
            // TCMYK(3).
            TypeInto(f, QStringLiteral("%1(%2)").arg(prefix).arg(i).toStdString(), typed[i]);
        }
        // Dropping the leading T turns a field prefix into its button's name: TRGB gives
        // ComputeRGB.
        const QString button = prefix == "THTML" ? "ComputeHTML" : "Compute" + prefix.mid(1);
        Click(f, button.toStdString());
        QCOMPARE(f.Texts(FieldArray::TRGB), rgb);
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{html});
        // A refused translation would report itself in a message box, so an empty list shows that
        // the input was accepted.
        QVERIFY(f.messages.shown().empty());
    }

    void translateRgbFillsEveryPanel() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        TypeInto(f, "TRGB(0)", "0.2");
        TypeInto(f, "TRGB(1)", "0.4");
        TypeInto(f, "TRGB(2)", "0.6");
        Click(f, "ComputeRGB");
        // For 0.2, 0.4, 0.6 the largest part is 0.6, so black is 1 - 0.6 = 0.4 and cyan is 0.8 -
        // 0.4 = 0.4. Saturation is (0.6 - 0.2) / 0.6 = 0.667, and hue is 240 - 60 * 0.2 / 0.4 =
        // 210. Luma, the first YIQ and YUV field, is 0.299 * 0.2 + 0.587 * 0.4 + 0.114 * 0.6 =
        // 0.363.
        const std::pair<FieldArray, QStringList> expected[] = {
            {FieldArray::TRGB, {"0.2", "0.4", "0.6"}},
            {FieldArray::THSV, {"210.0", "0.667", "0.6"}},
            {FieldArray::TCMY, {"0.8", "0.6", "0.4"}},
            {FieldArray::TCMYK, {"0.4", "0.2", "0.0", "0.4"}},
            {FieldArray::TYIQ, {"0.363", "-0.183", "0.018"}},
            {FieldArray::TYUV, {"0.363", "0.237", "-0.163"}},
            {FieldArray::THTML, {"#336699"}},
        };
        for (const auto& [array, texts] : expected) QCOMPARE(f.Texts(array), texts);
    }

    void swatchAfterRefreshAndRepaint() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // The outer slot must be selected before the typing, because Translate stores its color in
        // the selected slot. The inner slot keeps its start-up black.
        Click(f, "ColorOption(1)");
        TypeInto(f, "TRGB(0)", "1");
        TypeInto(f, "TRGB(1)", "0");
        TypeInto(f, "TRGB(2)", "0");
        Click(f, "ComputeRGB");
        // The black inner box on the red outer color, as kept and as painted on screen.
        const QImage& kept = SwatchOf(f).Image();
        // Pixel (0, 0) lies in the outer area and (58, 46) is the middle of the 117 x 93 image,
        // inside the inner box.
        QCOMPARE(kept.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(kept.pixel(58, 46), qRgb(0, 0, 0));
        // A grab of the widget includes its border, while the kept image does not, so positions in
        // the grab are shifted by the corner of the contents.
        const QPoint inner = SwatchOf(f).contentsRect().topLeft();
        const QImage painted = SwatchOf(f).grab().toImage();
        QCOMPARE(painted.pixel(inner + QPoint(0, 0)), qRgb(255, 0, 0));
        QCOMPARE(painted.pixel(inner + QPoint(58, 46)), qRgb(0, 0, 0));
        // Hiding and showing makes the window paint again with no new translation, so the same
        // picture has to come from the kept image. The preview is without the focus both times,
        // which keeps its border the same in the two grabs.
        f.form.hide();
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        QCOMPARE(SwatchOf(f).grab().toImage(), painted);
    }

    void styleSwitchByClicking() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        TypeInto(f, "TRGB(0)", "0.5");
        Click(f, "ComputeRGB");
        Click(f, "NumberStyle(1)");
        QCOMPARE(f.Field("TRGB(0)")->text(), QStringLiteral("128.0"));  // 127.5, halves to even
        QCOMPARE(f.Field("TCMY(0)")->text(), QStringLiteral("126.0"));  // just under 127, truncated
        // The style already selected: no second conversion.
        Click(f, "NumberStyle(1)");
        QCOMPARE(f.Field("TRGB(0)")->text(), QStringLiteral("128.0"));
        Click(f, "NumberStyle(0)");
        QCOMPARE(f.Field("TRGB(0)")->text(), QStringLiteral("0.502"));
        // The slot takes the value of the text shown, not 128 / 255 = 0.50196. The two differ by
        // more than QCOMPARE allows for floats, so this fails if the slot is computed from the
        // byte instead.
        QCOMPARE(f.form.Slots()[kInnerSlot].r, 0.502f);
        QCOMPARE(f.Field("THTML(0)")->text(), QStringLiteral("#800000"));
    }

    void styleSwitchByKeyboard() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // An arrow key moves the selection within a group of radio buttons from the one that has
        // the focus, so the focus is set first.
        f.Button("NumberStyle(0)")->setFocus();
        QTest::keyClick(f.Button("NumberStyle(0)"), Qt::Key_Down);
        QVERIFY(f.Button("NumberStyle(1)")->isChecked());
        // Black has no hue, and the -1 that marks this is not scaled by 255 when the style
        // changes. The CMY parts are scaled: 1.0 becomes 255.0.
        QCOMPARE(f.Texts(FieldArray::THSV), (QStringList{"-1.0", "0.0", "0.0"}));
        QCOMPARE(f.Texts(FieldArray::TCMY), (QStringList{"255.0", "255.0", "255.0"}));
    }

    void slotSwitchByClicking() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        Click(f, "ColorOption(1)");
        QCOMPARE(f.Texts(FieldArray::TRGB), (QStringList{"1.0", "1.0", "1.0"}));
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{"#FFFFFF"});
        TypeInto(f, "TRGB(0)", "0.25");
        Click(f, "ColorOption(1)");  // already selected: the typed text stays untranslated
        QCOMPARE(f.Field("TRGB(0)")->text(), QStringLiteral("0.25"));
        // Going back shows the inner slot's black, and the 0.25 typed for the outer color is
        // dropped. The outer slot is still white afterwards, as no Translate ever stored the text.
        Click(f, "ColorOption(0)");
        QCOMPARE(f.Texts(FieldArray::TRGB), (QStringList{"0.0", "0.0", "0.0"}));
        QCOMPARE(f.form.Slots()[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
    }

    void writingAFieldFromCodeRunsNothing() {
        FormFixture f;
        const QStringList before = f.AllTexts();
        // These two calls go through the interface the command handlers write with. If they set
        // off the same commands as a user's click, the style change would rewrite the fields and
        // the RGB text would not stay a plain "1".
        f.form.HandlersFormSeam().SetText(FieldArray::TRGB, 0, "1");
        f.form.HandlersFormSeam().Select(OptionGroup::NumberStyle, 1);
        QStringList expected = before;
        // AllTexts begins with the RGB panel, so index 0 is TRGB(0), the one text that may differ.
        expected[0] = "1";
        QCOMPARE(f.AllTexts(), expected);
        QCOMPARE(f.form.Slots()[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
        QVERIFY(f.messages.shown().empty());
    }

    void overflowLeavesEverythingUnchanged() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // In the decimal style 40000 is taken as a byte value as it stands, and it is past 32767,
        // the top of the signed 16-bit range.
        Click(f, "NumberStyle(1)");
        TypeInto(f, "TRGB(0)", "40000");
        // The snapshots are taken after the typing, so the refused 40000 itself has to stay in its
        // field along with the other texts, the slots and the swatch.
        const QStringList texts = f.AllTexts();
        const ColorSlots colors = f.form.Slots();
        const QImage swatch = SwatchOf(f).Image();
        Click(f, "ComputeRGB");
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        QCOMPARE(f.messages.shown()[0].text, std::string(kOverflowMessage));
        QCOMPARE(f.messages.shown()[0].kind, platform::BoxKind::ErrorOk);
        QCOMPARE(f.messages.shown()[0].title, std::string(kErrorTitle));
        QCOMPARE(f.AllTexts(), texts);
        QCOMPARE(f.form.Slots(), colors);
        QCOMPARE(SwatchOf(f).Image(), swatch);
    }

    void refusedStyleSwitchPutsTheSelectionBack() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        TypeInto(f, "TRGB(0)", "200");  // 51000 as a byte: past the 16-bit range
        const QStringList texts = f.AllTexts();
        Click(f, "NumberStyle(1)");
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        // The click has already moved the mark to the other radio button by the time the
        // conversion fails, so the handler must move it back, or the selection would disagree with
        // the texts.
        QVERIFY(f.Button("NumberStyle(0)")->isChecked());
        QVERIFY(!f.Button("NumberStyle(1)")->isChecked());
        QCOMPARE(f.AllTexts(), texts);
        // Once the text fits, the same click switches the style.
        TypeInto(f, "TRGB(0)", "1");
        Click(f, "NumberStyle(1)");
        QCOMPARE(f.Field("TRGB(0)")->text(), QStringLiteral("255.0"));
        // Still one box, the one from the refused switch: the accepted switch adds none, and
        // neither did putting the selection back.
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
    }

    void htmlLengthFailureChangesNothing() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        // The three-digit short form known from CSS is not expanded here: its four characters fail
        // the length check.
        TypeInto(f, "THTML(0)", "#FFF");
        const QStringList texts = f.AllTexts();
        Click(f, "ComputeHTML");
        QCOMPARE(f.messages.shown().size(), std::size_t{1});
        QCOMPARE(f.messages.shown()[0].text, std::string(kHtmlLengthMessage));
        QCOMPARE(f.messages.shown()[0].kind, platform::BoxKind::ErrorOk);
        QCOMPARE(f.AllTexts(), texts);
    }

    void pickSeedsTheDialogAndTakesItsColor() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        f.colorDialog.SetNextColor(0x996633);  // R 0x33, G 0x66, B 0x99
        // The scripted change to custom color 3 must not show in the colors the dialog is opened
        // with, which are compared below with the plain ramp. It reaches the form's array once the
        // dialog is accepted.
        f.colorDialog.ChangeCustomColor(3, 0x0000FF);
        Click(f, "PickColor");
        QCOMPARE(f.colorDialog.seen().size(), std::size_t{1});
        // The dialog opens on the selected slot's color, here the inner slot's black.
        QCOMPARE(f.colorDialog.seen()[0].seed, 0x000000);
        platform::CustomColors ramp{};
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<PackedColor>(i) * 0x101010;
        QVERIFY(f.colorDialog.seen()[0].customColors == ramp);
        QCOMPARE(f.Texts(FieldArray::TRGB), (QStringList{"0.2", "0.4", "0.6"}));
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{"#336699"});
        QCOMPARE(f.form.CustomColorArray()[3], 0x0000FF);
        // Cancelled: typed texts stay as typed.
        TypeInto(f, "TRGB(0)", "0.9");
        // A cancelled dialog has to skip the refresh as well, because a refresh would replace the
        // 0.9 with the stored 0.2.
        f.colorDialog.SetNextCancel();
        Click(f, "PickColor");
        QCOMPARE(f.Field("TRGB(0)")->text(), QStringLiteral("0.9"));
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{"#336699"});
    }

    // The contrast line, and the preview's description with it, follow every refresh: at
    // start-up, after Pick, after Grab's Ok, after a style switch that moves the color a step.
    void contrastLineFollowsEveryRefresh() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        auto* line = qobject_cast<QLabel*>(f.form.Control("Label22"));
        QVERIFY(line);
        // As a screen reader has them: the line's name, the preview's description.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(line);
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&SwatchOf(f));
        QVERIFY(spoken && described);
        // Compares the visible text and both accessible texts at once, so a refresh that updates
        // the label but forgets one of the others fails too.
        const auto shows = [&](const char* text) {
            const QString expected = QString::fromUtf8(text);
            return line->text() == expected && spoken->text(QAccessible::Name) == expected &&
                   described->text(QAccessible::Description) == expected;
        };
        // Black on white gives the largest ratio possible: (1 + 0.05) / (0 + 0.05) = 21.
        QVERIFY(shows("Inner on Outer 21.00:1  AAA"));

        f.colorDialog.SetNextColor(0x996633);  // #336699, 5.998 on white
        Click(f, "PickColor");
        // The ratio is cut to two decimals, not rounded: 5.998 shows as 5.99. Its grade is AA,
        // since WCAG asks 4.5 for that and 7 for AAA.
        QVERIFY2(shows("Inner on Outer 5.99:1  AA"), qPrintable(line->text()));

        QImage gray(400, 300, QImage::Format_RGB32);
        gray.fill(qRgb(0x77, 0x77, 0x77));  // 4.478 on white
        f.screen.SetImage(gray);
        Click(f, "CapButton");
        ScreenCap* capture = f.form.CaptureWindow();
        QVERIFY(capture);
        capture->GrabScreenClicked();
        // The picture arrives some time after the request, so the test waits for the capture
        // window to come back before it presses on it.
        QTRY_VERIFY(capture->isVisible());
        // The whole picture is one gray, so the exact point pressed does not matter. The press
        // chooses the color, and Ok hands it to the main window.
        QTest::mousePress(&capture->Grab(), Qt::LeftButton, {},
                          capture->Grab().contentsRect().center());
        capture->OkClicked();
        // 4.478 misses the 4.5 for AA but passes the 3 that WCAG asks for large text.
        QVERIFY2(shows("Inner on Outer 4.47:1  AA large"), qPrintable(line->text()));

        // Texts typed and not yet translated: the style switch reads them, as it re-expresses
        // them, and its refresh shows their color. 0.5 is byte 128, 3.949 on white.
        for (const char* field : {"TRGB(0)", "TRGB(1)", "TRGB(2)"}) {
            // Setting the text from code runs no command, so the slot still holds the captured
            // gray until the style switch below.
            f.Field(field)->setText(QStringLiteral("0.5"));
        }
        Click(f, "NumberStyle(1)");
        QCOMPARE(f.Texts(FieldArray::TRGB), (QStringList{"128.0", "128.0", "128.0"}));
        QVERIFY2(shows("Inner on Outer 3.94:1  AA large"), qPrintable(line->text()));
    }
};

QTEST_MAIN(MainFormCommandsTest)
#include "main_form_commands_test.moc"
