// A color entering the preview from a drop (a constructed QDropEvent, as a drag from another
// program or the capture window's swatch delivers it) or from a paste, and leaving it by a copy
// or its context menu, through the window's real widgets and the clipboard of Qt's offscreen
// platform, or a scripted clipboard reader that answers when the test says.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "main_window/preview_swatch.h"
#include "platform/qt/qt_color_transfer.h"
#include "tests/main_window/form_fixture.h"
#include "tests/support/recording_mime_data.h"
#include "tests/support/scripted_clipboard_reader.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

PreviewSwatch& PreviewOf(FormFixture& f) {
    return *qobject_cast<PreviewSwatch*>(f.form.Control("Picture1"));
}

std::unique_ptr<QMimeData> TextData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// A drag's arrival and its drop on the preview's middle: whether both were accepted, as a copy.
bool DropOn(PreviewSwatch& preview, const QMimeData& data) {
    const QPoint middle = preview.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&preview, &enter);
    QDropEvent drop(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&preview, &drop);
    return enter.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

}  // namespace

class PreviewExchangeTest : public QObject {
    Q_OBJECT
  private slots:
    void dropSetsTheActiveSlotThroughTheRgbTexts_data() {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<bool>("outer");
        QTest::addColumn<bool>("asColor");  // application/x-color, or the text
        QTest::addColumn<QStringList>("rgb");
        QTest::newRow("color, Floating-Point")
            << false << false << true << QStringList{"1.0", "0.502", "0.0"};
        QTest::newRow("text, Floating-Point")
            << false << false << false << QStringList{"1.0", "0.502", "0.0"};
        QTest::newRow("color, Decimal")
            << true << false << true << QStringList{"255.0", "128.0", "0.0"};
        QTest::newRow("text, Outer")
            << false << true << false << QStringList{"1.0", "0.502", "0.0"};
    }

    void dropSetsTheActiveSlotThroughTheRgbTexts() {
        QFETCH(bool, decimal);
        QFETCH(bool, outer);
        QFETCH(bool, asColor);
        QFETCH(QStringList, rgb);
        FormFixture f;
        if (decimal) f.Button("NumberStyle(1)")->click();
        if (outer) f.Button("ColorOption(1)")->click();
        const ColorTriple other = f.form.Slots()[outer ? kInnerSlot : kOuterSlot];
        std::unique_ptr<QMimeData> data;
        if (asColor) {
            data = std::make_unique<QMimeData>();
            data->setColorData(QColor(255, 128, 0));
        } else {
            data = TextData(QStringLiteral("#FF8000"));
        }
        QVERIFY(DropOn(PreviewOf(f), *data));
        QCOMPARE(f.Texts(FieldArray::TRGB), rgb);
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{"#FF8000"});
        QCOMPARE(f.form.Slots()[outer ? kOuterSlot : kInnerSlot].r, 1.0f);
        QCOMPARE(f.form.Slots()[outer ? kInnerSlot : kOuterSlot], other);
        // Inner is the box in the middle, Outer all around it.
        const QImage& shown = PreviewOf(f).Image();
        const QPoint where = outer ? QPoint(0, 0) : QPoint(58, 46);
        QCOMPARE(shown.pixel(where), qRgb(255, 128, 0));
        QVERIFY(f.messages.shown().empty());
    }

    void dataThatHoldNoColorAreRefused() {
        FormFixture f;
        const QStringList before = f.AllTexts();
        const ColorSlots colors = f.form.Slots();
        // Past the longest color text, a color no more.
        const QString padded = QStringLiteral("red") + QString(998, QLatin1Char(' '));
        for (const QString& text :
             {QStringLiteral("not a color"), QStringLiteral("#12345G"), QStringLiteral("rgb(1 2)"),
              QStringLiteral("rgb(1, 2 3)"), QStringLiteral("currentcolor"),
              QStringLiteral("calc(1)"), QStringLiteral("rgb(from red r g b)"),
              QStringLiteral("color-mix(in srgb, red, blue)"), padded, QString()}) {
            // Refused as the drag enters: no drop follows.
            const std::unique_ptr<QMimeData> data = TextData(text);
            QDragEnterEvent enter(PreviewOf(f).rect().center(), Qt::CopyAction, data.get(),
                                  Qt::LeftButton, {});
            QCoreApplication::sendEvent(&PreviewOf(f), &enter);
            QVERIFY2(!enter.isAccepted(), qPrintable(text));
            QVERIFY2(!DropOn(PreviewOf(f), *data), qPrintable(text));
        }
        QMimeData image;
        image.setImageData(QImage(4, 4, QImage::Format_RGB32));
        QVERIFY(!DropOn(PreviewOf(f), image));
        QCOMPARE(f.AllTexts(), before);
        QCOMPARE(f.form.Slots(), colors);
    }

    // The drag's data are read as it enters, and not again at the drop; data that cannot be a
    // color (a text longer than 1,000 bytes, a file) are refused as the drag enters, the text
    // never decoded, the file never read.
    void aDragsDataAreReadOnceAsItEnters_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("reads");
        QTest::newRow("a color text") << "text/plain" << QByteArray("#336699") << true << 1;
        QTest::newRow("a long text") << "text/plain" << QByteArray(1001, '#') << false << 1;
        QTest::newRow("a file") << "text/uri-list" << QByteArray("file:///tmp/x") << false << 0;
    }

    void aDragsDataAreReadOnceAsItEnters() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        QFETCH(int, reads);
        FormFixture f;
        const QStringList before = f.AllTexts();
        testing::RecordingMimeData data;
        data.Offer(format, bytes);
        QCOMPARE(DropOn(PreviewOf(f), data), taken);
        QCOMPARE(data.reads().size(), reads);
        for (const testing::RecordingMimeData::Read& read : data.reads()) {
            QCOMPARE(read.as, QMetaType::QByteArray);
        }
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{taken ? "#336699" : "#000000"});
        if (!taken) QCOMPARE(f.AllTexts(), before);
    }

    // While a drag that it would take is over it, its border shows the highlight color.
    void borderShowsADragItWouldTake() {
        FormFixture f;
        PreviewSwatch& preview = PreviewOf(f);
        QVERIFY(!preview.hasFocus());
        const QPoint border = QPoint(preview.width() / 2, 0) * preview.devicePixelRatioF();
        const auto borderColor = [&] { return preview.grab().toImage().pixel(border); };
        const QRgb highlight = preview.palette().color(QPalette::Highlight).rgb();
        QVERIFY(borderColor() != highlight);

        const std::unique_ptr<QMimeData> color = TextData(QStringLiteral("#FF8000"));
        QDragEnterEvent enter(preview.rect().center(), Qt::CopyAction, color.get(), Qt::LeftButton,
                              {});
        QCoreApplication::sendEvent(&preview, &enter);
        QCOMPARE(borderColor(), highlight);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&preview, &leave);
        QVERIFY(borderColor() != highlight);

        const std::unique_ptr<QMimeData> words = TextData(QStringLiteral("not a color"));
        QDragEnterEvent refused(preview.rect().center(), Qt::CopyAction, words.get(),
                                Qt::LeftButton, {});
        QCoreApplication::sendEvent(&preview, &refused);
        QVERIFY(borderColor() != highlight);
    }

    void copyGivesTheActiveSlotsColor() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        f.Field("THTML(0)")->setText(QStringLiteral("#336699"));
        f.Button("ComputeHTML")->click();
        PreviewSwatch& preview = PreviewOf(f);
        preview.setFocus();
        QTRY_VERIFY(preview.hasFocus());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&preview, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->text(), QStringLiteral("#336699"));
        QVERIFY(!copied->hasColor());  // the text alone, which every program reads right

        f.Button("ColorOption(1)")->click();  // Outer, white
        preview.setFocus();
        QTRY_VERIFY(preview.hasFocus());
        QTest::keyClick(&preview, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FFFFFF"));
    }

    // Every syntax a CSS color is written in, pasted, reaches the RGB fields; "none" is 0, an
    // alpha is dropped, rgb() clamps, and a color beyond sRGB keeps its exact channels.
    void pasteTakesAnyCssColor_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QStringList>("rgb");
        const QStringList blue{"0.2", "0.4", "0.8"};  // #3366cc
        const auto row = [&](const char* name, const char* text, QStringList rgb) {
            QTest::newRow(name) << QString::fromUtf8(text) << false << rgb;
        };
        row("#rgb", "#36c", blue);
        row("#rrggbbaa", "#3366CC80", blue);
        row("RRGGBB, blanks around", "  3366cc\n", blue);
        row("named, any case", "RebeccaPurple", {"0.4", "0.2", "0.6"});
        row("rgb() commas", "rgb(51, 102, 204)", blue);
        row("rgba() percentages", "rgba(20%, 40%, 80%, 0.5)", blue);
        row("rgb() space, none, alpha", "rgb(51 none 204 / 50%)", {"0.2", "0.0", "0.8"});
        row("rgb() clamps", "rgb(510 -20 40)", {"1.0", "0.0", "0.157"});
        row("hsl()", "hsl(220 60% 50%)", blue);
        row("hsla() degrees", "hsla(220deg, 60%, 50%, 0.3)", blue);
        row("hsl() turns", "hsl(0.5turn 100% 50%)", {"0.0", "1.0", "1.0"});
        row("hwb()", "hwb(220 20% 20%)", blue);
        row("lab()", "lab(44.121 10.954 -59.086)", blue);
        row("lch()", "lch(44.121 60.093 280.503)", blue);
        row("oklab()", "oklab(0.53248 -0.02251 -0.16635)", blue);
        row("oklch() percent", "OKLCH(53.248% 0.16787 262.293deg)", blue);
        row("color(srgb)", "color(srgb 0.2 0.4 0.8)", blue);
        row("color(display-p3) beyond sRGB", "color(display-p3 1 0 0)",
            {"1.093", "-0.227", "-0.15"});
        QTest::newRow("Decimal") << "rgb(51 102 204)" << true
                                 << QStringList{"51.0", "102.0", "204.0"};
    }

    void pasteTakesAnyCssColor() {
        QFETCH(QString, pasted);
        QFETCH(bool, decimal);
        QFETCH(QStringList, rgb);
        FormFixture f;
        if (decimal) f.Button("NumberStyle(1)")->click();
        QVERIFY(f.ShowAndActivate());
        PreviewSwatch& preview = PreviewOf(f);
        preview.setFocus();
        QTRY_VERIFY(preview.hasFocus());
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&preview, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Texts(FieldArray::TRGB), rgb);
        QVERIFY(f.messages.shown().empty());
        QCOMPARE(f.bell.rings(), 0);
    }

    // A paste of no color changes nothing, says nothing, and rings the bell once.
    void aRefusedPasteRingsTheBellOnce_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("words") << "not a color";
        QTest::newRow("a channel short") << "rgb(51 102)";
        QTest::newRow("commas and blanks mixed") << "rgb(51, 102 204)";
        QTest::newRow("none in the comma syntax") << "rgb(51, none, 204)";
        QTest::newRow("needs a document") << "currentcolor";
        QTest::newRow("math") << "rgb(calc(51) 102 204)";
        QTest::newRow("too long") << "#3366cc" + QString(1000, QLatin1Char(' '));
        QTest::newRow("empty") << "";
    }

    void aRefusedPasteRingsTheBellOnce() {
        QFETCH(QString, pasted);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        PreviewSwatch& preview = PreviewOf(f);
        preview.setFocus();
        QTRY_VERIFY(preview.hasFocus());
        const QStringList before = f.AllTexts();
        const ColorSlots colors = f.form.Slots();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&preview, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.bell.rings(), 1);
        QCOMPARE(f.AllTexts(), before);
        QCOMPARE(f.form.Slots(), colors);
        QVERIFY(f.messages.shown().empty());
    }

    // A paste waits on its read without holding up the window: nothing changes until the
    // reader answers, then the color is taken, or the paste is refused with the reader's
    // reason and nothing changes.
    void aPasteTakesTheReadersAnswerWhenItComes_data() {
        QTest::addColumn<platform::PasteResult>("answer");
        QTest::addColumn<QString>("html");  // what the HTML panel shows afterwards
        QTest::newRow("a color") << platform::PasteResult(SrgbColor{1.0, 0.502, 0.0}) << "#FF8000";
        QTest::newRow("no answer")
            << platform::PasteResult(platform::PasteRefusal::NoAnswer) << "#000000";
        QTest::newRow("no color") << platform::PasteResult(platform::PasteRefusal::NoColor)
                                  << "#000000";
    }

    void aPasteTakesTheReadersAnswerWhenItComes() {
        QFETCH(platform::PasteResult, answer);
        QFETCH(QString, html);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        PreviewSwatch& preview = PreviewOf(f);
        QTRY_VERIFY(preview.hasFocus());
        auto owned = std::make_unique<platform::ScriptedClipboardReader>();
        platform::ScriptedClipboardReader& reader = *owned;
        preview.SetClipboardReader(std::move(owned));
        QSignalSpy refused(&preview, &PreviewSwatch::PasteRefused);
        const QStringList before = f.AllTexts();
        QTest::keyClick(&preview, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(reader.Pending());
        QCOMPARE(f.AllTexts(), before);
        QVERIFY(reader.Reply(answer));
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{html});
        if (const auto* why = std::get_if<platform::PasteRefusal>(&answer)) {
            QCOMPARE(f.AllTexts(), before);
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused.front().front().value<platform::PasteRefusal>(), *why);
        } else {
            QCOMPARE(refused.size(), 0);
        }
        QVERIFY(f.messages.shown().empty());
    }

    // The right button, the Menu key and Shift+F10 open the menu over the preview, holding an
    // entry for each CSS form with the exact text it copies, of the active slot as the fields
    // hold it; the one chosen is what Ctrl+Shift+C copies from then on, Ctrl+C staying hex.
    void contextMenuCopiesEveryForm() {
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        for (const auto& [field, text] : {std::pair{"TRGB(0)", "0.2"}, std::pair{"TRGB(1)", "0.4"},
                                          std::pair{"TRGB(2)", "0.8"}}) {
            f.Field(field)->setText(QString::fromUtf8(text));
        }
        f.Button("ComputeRGB")->click();
        PreviewSwatch& preview = PreviewOf(f);
        preview.setFocus();
        QTRY_VERIFY(preview.hasFocus());
        QClipboard& clipboard = *QGuiApplication::clipboard();

        // Before any choice Ctrl+Shift+C gives the hex form.
        QTest::keyClick(&preview, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("#3366cc"));

        const QStringList expected{
            "Copy as #3366cc",
            "Copy as rgb(51 102 204)",
            "Copy as hsl(220 60% 50%)",
            "Copy as hwb(220 20% 20%)",
            "Copy as lab(44.121 10.954 -59.086)",
            "Copy as lch(44.121 60.093 280.503)",
            "Copy as oklab(0.53248 -0.02251 -0.16635)",
            "Copy as oklch(0.53248 0.16787 262.293)",
            "Copy as color(display-p3 0.24985 0.39524 0.77356)",
            "Pick a Color from the Screen\tCtrl+Shift+G",
        };
        const auto texts = [](const QMenu& menu) {
            QStringList shown;
            for (const QAction* action : menu.actions()) {
                if (!action->isSeparator()) shown << action->text();
            }
            return shown;
        };
        const std::function<void()> ways[] = {
            // The right button, as the window system's window turns it into a menu event: QTest's
            // clicks go to the widget alone.
            [&] {
                const QPoint at = preview.rect().center();
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, preview.mapToGlobal(at));
                QCoreApplication::sendEvent(&preview, &event);
            },
            [&] { QTest::keyClick(&preview, Qt::Key_Menu); },
            [&] { QTest::keyClick(&preview, Qt::Key_F10, Qt::ShiftModifier); },
        };
        for (const auto& open : ways) {
            open();
            QMenu* menu = preview.OpenMenu();
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(texts(*menu), expected);
            menu->hide();
        }

        // Choosing hsl() copies its text, and Ctrl+Shift+C then gives the same form of the
        // color at that moment.
        QTest::keyClick(&preview, Qt::Key_Menu);
        QMenu* menu = preview.OpenMenu();
        QTRY_VERIFY(menu->isVisible());
        menu->actions().at(2)->trigger();
        QCOMPARE(clipboard.text(), QStringLiteral("hsl(220 60% 50%)"));
        QTest::keyClick(&preview, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("#3366CC"));
        f.Button("ColorOption(1)")->click();  // Outer, white
        preview.setFocus();
        QTRY_VERIFY(preview.hasFocus());
        QTest::keyClick(&preview, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard.text(), QStringLiteral("hsl(none 0% 100%)"));
        QCOMPARE(f.bell.rings(), 0);
    }
};

QTEST_MAIN(PreviewExchangeTest)
#include "preview_exchange_test.moc"
