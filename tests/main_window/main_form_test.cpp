// The main window as it stands after its start-up: caption, selections, every panel derived
// from black, the preview, and every control of the window's table with its name, place,
// caption, tab stop and accessible name.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <iterator>
#include <utility>

#include "main_window/main_form_layout.h"
#include "main_window/preview_swatch.h"
#include "tests/main_window/form_fixture.h"
#include "window_units/twips.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

// objectName() is a QString, and QCOMPARE wants the same type on both sides, so the table's UTF-8
// name is converted.
QString Name(const ControlEntry& entry) { return QString::fromUtf8(entry.name); }

// A few controls as the window is designed, written out here rather than read from the table
// the builder uses: places and sizes in twips, and the caption with its access-key mark.
struct DesignedControl {
    const char* name;
    const char* container;  // "": the window itself
    const char* caption;    // nullptr: a text box or the picture, whose text the start-up sets
    // The position is relative to the container, as QWidget::pos() is, so a button within a frame
    // is measured from that frame's corner.
    int left, top, width, height;
};

// There are 1440 twips to the inch, which at 96 pixels to the inch makes 15 a pixel. The value is
// written out here so that the design checks do not depend on the conversion the window itself
// uses. Integer division drops the rest: 350 twips are 23 pixels.
constexpr int kDesignTwipsPerPixel = 15;

// clang-format off
constexpr DesignedControl kDesign[] = {
    {"Frame1", "", "RGB", 120, 120, 1815, 2490},
    {"CapButton", "Frame1", "Grab...", 120, 2055, 765, 350},
    {"Label17", "Frame2", "* From 0-360, -1=undef.", 75, 2190, 1665, 195},
    {"TCMY(1)", "Frame3", nullptr, 705, 840, 855, 285},
    {"Frame9", "", "HTML Color", 5880, 120, 1815, 2490},
    {"TCMYK(3)", "Frame4", nullptr, 675, 1410, 855, 285},
    {"ComputeCMYK", "Frame4", "Translate", 480, 1935, 900, 350},
    {"Label11", "Frame5", " I:", 405, 765, 135, 195},
    {"TYUV(1)", "Frame10", nullptr, 660, 735, 855, 285},
    {"Picture1", "", nullptr, 5895, 2790, 1815, 1455},
    {"ColorOption(1)", "Frame6", "Outer", 180, 525, 990, 225},
    {"NumberStyle(0)", "Frame7", "Floating-Point (0.0-1.0)", 105, 210, 1320, 435},
    {"OnTop", "Frame8", "Always on Top", 120, 300, 1485, 210},  // 195 high cuts its indicator
    {"Command2", "", "&About", 5895, 5355, 1815, 495},
    {"Command1", "", "E&xit", 5895, 5880, 1815, 495},
};
// clang-format on

// Every control that takes the focus, in the tab order the window is designed with.
const char* const kDesignedTabOrder[] = {
    "Picture1",       "Command1",       "TRGB(0)",    "TRGB(1)",        "TRGB(2)",
    "ComputeRGB",     "THSV(0)",        "THSV(1)",    "THSV(2)",        "ComputeHSV",
    "TCMY(0)",        "TCMY(1)",        "TCMY(2)",    "ComputeCMY",     "TYIQ(0)",
    "TYIQ(1)",        "TYIQ(2)",        "ComputeYIQ", "TCMYK(0)",       "TCMYK(1)",
    "TCMYK(2)",       "ComputeCMYK",    "TCMYK(3)",   "ColorOption(0)", "ColorOption(1)",
    "NumberStyle(0)", "NumberStyle(1)", "Command2",   "CapButton",      "PickColor",
    "OnTop",          "ComputeHTML",    "THTML(0)",   "ComputeYUV",     "TYUV(2)",
    "TYUV(1)",        "TYUV(0)",
};

// Buttons, labels and group boxes each keep their caption under a different property. A text box
// or the picture matches none of them and gives an empty string. The access-key mark stays in the
// result, as in "E&xit".
QString Caption(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    return {};
}

}  // namespace

// Many of these tests never show the window: building the fixture is enough, since the start-up
// has already filled the fields, slots and swatch by then.
class MainFormTest : public QObject {
    Q_OBJECT
  private slots:
    void startUpCaptionAndSelections() {
        FormFixture f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Tintwright v1.02"));
        QVERIFY(f.Button("NumberStyle(0)")->isChecked());
        QVERIFY(!f.Button("NumberStyle(1)")->isChecked());
        QVERIFY(f.Button("ColorOption(0)")->isChecked());
        QVERIFY(!f.Button("ColorOption(1)")->isChecked());
        QVERIFY(!f.Button("OnTop")->isChecked());
        // Start-up prepares the window but leaves showing it to the caller.
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.messages.shown().empty());
    }

    void startUpFieldsDerivedFromBlack() {
        FormFixture f;
        // Black has no hue, hence -1. In CMY it is full ink in each part, while in CMYK the black
        // part carries it alone and the other three are 0.
        const std::pair<FieldArray, QStringList> expected[] = {
            {FieldArray::TRGB, {"0.0", "0.0", "0.0"}},
            {FieldArray::THSV, {"-1.0", "0.0", "0.0"}},
            {FieldArray::TCMY, {"1.0", "1.0", "1.0"}},
            {FieldArray::TCMYK, {"0.0", "0.0", "0.0", "1.0"}},
            {FieldArray::TYIQ, {"0.0", "0.0", "0.0"}},
            {FieldArray::TYUV, {"0.0", "0.0", "0.0"}},
            {FieldArray::THTML, {"#000000"}},
        };
        for (const auto& [array, texts] : expected) QCOMPARE(f.Texts(array), texts);
        QCOMPARE(f.form.Slots()[kInnerSlot], (ColorTriple{0.0f, 0.0f, 0.0f}));
        QCOMPARE(f.form.Slots()[kOuterSlot], (ColorTriple{1.0f, 1.0f, 1.0f}));
    }

    void startUpCustomColorsAreTheGrayRamp() {
        FormFixture f;
        const auto& colors = f.form.CustomColorArray();
        QCOMPARE(colors.front(), 0x000000);
        QCOMPARE(colors[1], 0x101010);
        // The ramp goes up by 0x101010 an entry, so the sixteenth is 15 * 0x101010 = 0xF0F0F0 and
        // pure white is not reached.
        QCOMPARE(colors.back(), 0xF0F0F0);
    }

    void startUpSwatchIsABlackBoxOnWhite() {
        FormFixture f;
        auto* swatch = qobject_cast<PreviewSwatch*>(f.form.Control("Picture1"));
        QVERIFY(swatch);
        // 117 x 93 pixels inside the border are 1755 x 1395 twips: the box runs from twip
        // (437, 347) to (1311, 1041), pixels (29, 23) to (87, 69).
        const QImage& image = swatch->Image();
        // The control is 1815 x 1455 twips, or 121 x 97 pixels, and a border of 2 pixels on each
        // side leaves 117 x 93.
        QCOMPARE(image.size(), QSize(117, 93));
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        QCOMPARE(image.pixel(0, 0), white);
        QCOMPARE(image.pixel(116, 92), white);
        QCOMPARE(image.pixel(58, 46), black);
        // Both corners belong to the box, so it is 59 x 47 pixels. Each of the four checks for
        // white further down steps one pixel out over one edge, which catches a box that is off by
        // one on any side.
        QCOMPARE(image.pixel(29, 23), black);
        QCOMPARE(image.pixel(87, 69), black);
        QCOMPARE(image.pixel(28, 23), white);
        QCOMPARE(image.pixel(29, 22), white);
        QCOMPARE(image.pixel(88, 69), white);
        QCOMPARE(image.pixel(87, 70), white);
    }

    void windowIsFixedWithoutMaximize() {
        FormFixture f;
        QCOMPARE(f.form.size(), QSize(kClientWidthTwips / kDesignTwipsPerPixel,
                                      kClientHeightTwips / kDesignTwipsPerPixel));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
        const Qt::WindowFlags flags = f.form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // The window is the design's, 429 pixels high, and the contrast line under it all: the line
    // starts below every other control, spans the panels, and keeps the design's bottom margin.
    void contrastLineIsAddedUnderTheDesign() {
        FormFixture f;
        const QWidget* line = f.form.Control("Label22");
        QVERIFY(line);
        for (const ControlEntry& entry : MainFormControls()) {
            // Controls within a frame are skipped because their geometry is relative to that
            // frame, not to the window. The frames themselves are compared.
            if (!entry.container.empty() || entry.name == "Label22") continue;
            const QRect other = f.form.Control(entry.name)->geometry();
            QVERIFY2(other.bottom() < line->y() && other.bottom() < 429, entry.name.data());
        }
        // The line starts at the left edge of the first panel, 120 / 15 = 8, and ends where the
        // HTML panel does, (5880 + 1815) / 15 = 513, which makes it 505 wide.
        QCOMPARE(line->geometry(), QRect(8, 429, 505, 16));
        // QRect::bottom() is the last row inside the rectangle, 429 + 16 - 1 = 444, so one more is
        // taken off to count the free rows beneath it.
        QCOMPARE(f.form.height() - line->geometry().bottom() - 1, 4);
    }

    void windowIsCentred() {
        FormFixture f;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of slack allows for the rounding in center(), where an even and an odd size
        // cannot share an exact middle.
        QVERIFY(qAbs(f.form.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(f.form.geometry().center().y() - screen.center().y()) <= 1);
    }

    void everyControlOfTheTable_data() {
        QTest::addColumn<int>("row");
        int row = 0;
        for (const ControlEntry& entry : MainFormControls()) {
            // The row carries an index instead of the entry, as a test column needs a type known
            // to Qt's meta-type system. The control's name labels the row, so a failure says which
            // control it concerns.
            QTest::newRow(entry.name.data()) << row++;
        }
    }

    // Checks that the builder follows the table. A wrong number in the table itself would pass
    // here, and controlsStandAsDesigned is there to catch it for the controls it lists.
    void everyControlOfTheTable() {
        QFETCH(int, row);
        const ControlEntry& entry = MainFormControls()[static_cast<std::size_t>(row)];
        FormFixture f;
        QWidget* control = f.form.Control(entry.name);
        QVERIFY(control);
        QCOMPARE(control->objectName(), Name(entry));
        // An empty container name means that the control sits directly on the window.
        const QWidget* expectedParent =
            entry.container.empty() ? &f.form : f.form.Control(entry.container);
        QCOMPARE(control->parentWidget(), expectedParent);
        QCOMPARE(control->pos(), QPoint(TwipsToPixels(entry.left), TwipsToPixels(entry.top)));
        // Labels size themselves to their caption, but for the contrast line, whose text the
        // refresh writes.
        const bool contrastLine = entry.name == "Label22";
        if (entry.kind != ControlKind::Label || contrastLine) {
            QCOMPARE(control->size(),
                     QSize(TwipsToPixels(entry.width), TwipsToPixels(entry.height)));
        }
        if (contrastLine) {
            QCOMPARE(Caption(control), QStringLiteral("Inner on Outer 21.00:1  AAA"));
        } else if (entry.kind != ControlKind::TextBox && entry.kind != ControlKind::Picture) {
            // The comparison includes the access-key mark, so a lost "&" fails here as well.
            QCOMPARE(Caption(control).toStdString(), std::string(entry.caption));
        }
        // Only frames and labels never take the focus.
        const bool takesFocus =
            entry.kind != ControlKind::Frame && entry.kind != ControlKind::Label;
        QCOMPARE(control->focusPolicy() != Qt::NoFocus, takesFocus);
        if (takesFocus) {
            // A control that can be reached with the keyboard must have a name for a screen reader
            // to speak.
            QVERIFY(!control->accessibleName().isEmpty());
        }
    }

    void accessibleNamesSayWhatTheControlIs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        // The captions alone would not do when spoken: a field has a single letter beside it, and
        // several buttons read just "Translate". The names therefore give the word or the panel,
        // and "&About" loses its mark.
        QTest::newRow("R") << "TRGB(0)"
                           << "Red";
        QTest::newRow("B") << "TRGB(2)"
                           << "Blue";
        QTest::newRow("H") << "THSV(0)"
                           << "Hue";
        QTest::newRow("K") << "TCMYK(3)"
                           << "CMYK black";
        QTest::newRow("HTML") << "THTML(0)"
                              << "HTML color";
        QTest::newRow("HSV Translate") << "ComputeHSV"
                                       << "Translate HSV";
        QTest::newRow("About") << "Command2"
                               << "About";
        QTest::newRow("Decimal") << "NumberStyle(1)"
                                 << "Decimal (0-255)";
        QTest::newRow("on top") << "OnTop"
                                << "Always on Top";
    }

    void accessibleNamesSayWhatTheControlIs() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        FormFixture f;
        QCOMPARE(f.form.Control(name.toStdString())->accessibleName(), spoken);
    }

    void accessibleNamesAreUnique() {
        FormFixture f;
        QStringList names;
        for (const ControlEntry& entry : MainFormControls()) {
            const QString spoken = f.form.Control(entry.name)->accessibleName();
            // Labels and frames take no focus and are left out. Among the rest, two equal names
            // would leave a screen reader's user unable to tell the controls apart.
            if (entry.kind != ControlKind::Label && entry.kind != ControlKind::Frame) {
                QVERIFY2(!names.contains(spoken), qPrintable(spoken));
                names << spoken;
            }
        }
    }

    // The preview is the first tab stop (5: the frames before it take no focus), so a Space
    // pressed at once presses no button.
    void firstTabStopHasTheFocusAtStart() {
        FormFixture f;
        f.form.show();
        // Until the window is active the application has no focus widget, and the lines below
        // would work on a null pointer.
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QCOMPARE(QApplication::focusWidget(), f.form.Control("Picture1"));
        // Space and Return are the keys that could press a button by accident. An empty message
        // list and a visible window show that neither About nor Exit was set off.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.messages.shown().empty());
        QVERIFY(f.form.isVisible());
    }

    // While the preview has the focus its border is the highlight color; the swatch inside is
    // painted as drawn either way.
    void previewShowsAFocusFrame() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        auto* preview = qobject_cast<PreviewSwatch*>(f.form.Control("Picture1"));
        QVERIFY(preview->hasFocus());
        const QRgb highlight = preview->palette().color(QPalette::Highlight).rgb();
        const QImage focused = preview->grab().toImage();
        // The grabbed image is measured in device pixels and the widget in logical ones, so each
        // position is multiplied by the ratio before it is used.
        const qreal scale = focused.devicePixelRatio();
        const QPoint corner(0, 0);
        // Row 1 is the inner of the border's two pixel rows, so together with the corner this
        // checks the border's full thickness.
        const QPoint border = QPoint(preview->width() / 2, 1) * scale;
        // One pixel in from the corner of the contents is still the outer color, white at
        // start-up, and clear of the border's edge.
        const QPoint inside = (preview->contentsRect().topLeft() + QPoint(1, 1)) * scale;
        QCOMPARE(focused.pixel(corner), highlight);
        QCOMPARE(focused.pixel(border), highlight);

        // Any other control that takes the focus would serve: the aim is to move it away from the
        // preview without changing a color.
        f.Field("TRGB(0)")->setFocus();
        QTRY_VERIFY(!preview->hasFocus());
        const QImage unfocused = preview->grab().toImage();
        QVERIFY(unfocused.pixel(corner) != highlight);
        QVERIFY(unfocused.pixel(border) != highlight);
        QCOMPARE(unfocused.pixel(inside), qRgb(255, 255, 255));
        QCOMPARE(focused.pixel(inside), qRgb(255, 255, 255));
        const QRect swatch(preview->contentsRect().topLeft() * scale,
                           preview->contentsRect().size() * scale);
        // The whole inner area is compared, so a focus rectangle drawn over the swatch would fail
        // even where the single pixel above does not meet it.
        QCOMPARE(focused.copy(swatch), unfocused.copy(swatch));
    }

    void noButtonIsTheDefault() {
        FormFixture f;
        const auto buttons = f.form.findChildren<QPushButton*>();
        // A Translate a panel, Grab, Pick, About and Exit.
        QCOMPARE(buttons.size(), qsizetype(kPanelCount) + 4);
        // Both properties are checked because an autoDefault button can become the default one in
        // a dialog as soon as it gets the focus, even if it is not the default now.
        for (const QPushButton* button : buttons) {
            QVERIFY2(!button->autoDefault() && !button->isDefault(),
                     qPrintable(button->objectName()));
        }
    }

    void enterInAFieldPressesNothing() {
        FormFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QLineEdit* red = f.Field("TRGB(0)");
        red->setFocus();
        QTest::keyClicks(red, "1");
        // Taken after the typing and before the keys, so the text is still untranslated. If Enter
        // ran Translate, the other panels would change with it.
        const QStringList before = f.AllTexts();
        // Qt has separate codes for the main Return key and the keypad's Enter, so both are tried.
        QTest::keyClick(red, Qt::Key_Return);
        QTest::keyClick(red, Qt::Key_Enter);
        QCOMPARE(f.AllTexts(), before);
        QVERIFY(f.messages.shown().empty());
    }

    void controlsStandAsDesigned_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(kDesign)); ++row) {
            QTest::newRow(kDesign[row].name) << row;
        }
    }

    // Compares the finished window with the figures written out above instead of with the
    // builder's table, so a mistake in the table is found as well.
    void controlsStandAsDesigned() {
        QFETCH(int, row);
        const DesignedControl& design = kDesign[row];
        FormFixture f;
        const QWidget* control = f.form.Control(design.name);
        QVERIFY(control);
        const QWidget* container =
            *design.container == '\0' ? &f.form : f.form.Control(design.container);
        QCOMPARE(control->parentWidget(), container);
        QCOMPARE(control->pos(),
                 QPoint(design.left / kDesignTwipsPerPixel, design.top / kDesignTwipsPerPixel));
        // A label takes its size from its caption, which depends on the font, so only its place is
        // compared.
        if (qobject_cast<const QLabel*>(control) == nullptr) {
            QCOMPARE(control->size(), QSize(design.width / kDesignTwipsPerPixel,
                                            design.height / kDesignTwipsPerPixel));
        }
        // A null caption marks a control whose text comes from the start-up, and its content is
        // checked in other tests.
        if (design.caption != nullptr) {
            QCOMPARE(Caption(control), QString::fromUtf8(design.caption));
        }
    }

    // Once round the focus chain from the first stop: every control of the table that takes the
    // focus, once each, and those designed here in the designed order (a panel added later has
    // its own stops among them).
    void tabOrderIsAsDesigned() {
        FormFixture f;
        QWidget* const first = f.form.Control(kDesignedTabOrder[0]);
        QVERIFY(first);
        QStringList order;
        QWidget* at = first;
        // The outer loop records one tab stop a turn, and the inner one steps over the widgets
        // that take no focus, such as frames and labels.
        do {
            order << at->objectName();
            do {
                at = at->nextInFocusChain();
            } while (at->focusPolicy() == Qt::NoFocus);
        } while (at != first && order.size() <= qsizetype(kMainFormControls.size()));
        // The size limit ends the walk if the chain never returns to its start. In that case this
        // comparison fails, where the loop would otherwise run forever.
        QCOMPARE(at, first);
        qsizetype stops = 0;
        for (const ControlEntry& entry : kMainFormControls) {
            if (entry.kind != ControlKind::Frame && entry.kind != ControlKind::Label) ++stops;
        }
        QCOMPARE(order.size(), stops);
        // removeDuplicates() returns how many entries it took out, so 0 means that no stop was met
        // twice.
        QCOMPARE(order.removeDuplicates(), 0);
        QStringList designed;
        for (const char* name : kDesignedTabOrder) designed << QString::fromLatin1(name);
        QStringList designedInOrder;
        // Stops that are not in the designed list are dropped and the others keep their order. A
        // new panel can thus add stops in between without breaking the test, while swapping two
        // designed ones still fails.
        for (const QString& name : order) {
            if (designed.contains(name)) designedInOrder << name;
        }
        QCOMPARE(designedInOrder, designed);
    }

    // About's access key is pressed in the lifecycle tests; Exit's is the letter x.
    void exitAccessKeyIsX() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        // An access key presses the button visibly: the click follows a moment later.
        QTRY_COMPARE(f.messages.shown().size(), std::size_t{1});
        // The yes-or-no question belongs to closing the window, so its kind tells that the key
        // reached Exit and not About, whose box is an informational one.
        QCOMPARE(f.messages.shown()[0].kind, platform::BoxKind::QuestionYesNo);
    }

    void accessKeysAreMarked() {
        FormFixture f;
        // The raw text is compared because the letter after "&" is what Qt makes the access key: A
        // for About and x for Exit.
        QCOMPARE(f.Button("Command2")->text(), QStringLiteral("&About"));
        QCOMPARE(f.Button("Command1")->text(), QStringLiteral("E&xit"));
    }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
