// A color entering the preview from a drop (a constructed QDropEvent, as a drag from another
// program or the capture window's swatch delivers it) or from a paste, and leaving it by a copy,
// through the window's real widgets and the clipboard of Qt's offscreen platform, or a scripted
// clipboard reader that answers when the test says.

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <memory>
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
        for (const QString& text : {QStringLiteral("orange"), QStringLiteral("#FFF"),
                                    QStringLiteral("#12345G"), QString()}) {
            QVERIFY2(!DropOn(PreviewOf(f), *TextData(text)), qPrintable(text));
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

        const std::unique_ptr<QMimeData> words = TextData(QStringLiteral("orange"));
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

    void pasteTakesAColorText_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("html");  // what the HTML panel shows afterwards
        QTest::newRow("#RRGGBB") << "#336699"
                                 << "#336699";
        QTest::newRow("RRGGBB, blanks around") << "  ff8000\n"
                                               << "#FF8000";
        QTest::newRow("no color") << "orange"
                                  << "#000000";
        QTest::newRow("short form") << "#FFF"
                                    << "#000000";
    }

    void pasteTakesAColorText() {
        QFETCH(QString, pasted);
        QFETCH(QString, html);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        PreviewSwatch& preview = PreviewOf(f);
        QTRY_VERIFY(preview.hasFocus());
        const QStringList before = f.AllTexts();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&preview, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.Texts(FieldArray::THTML), QStringList{html});
        if (html == "#000000") QCOMPARE(f.AllTexts(), before);
        QVERIFY(f.messages.shown().empty());
    }

    // A paste waits on its read without holding up the window: nothing changes until the
    // reader answers, then the color is taken, or the paste is refused with the reader's
    // reason and nothing changes.
    void aPasteTakesTheReadersAnswerWhenItComes_data() {
        QTest::addColumn<platform::PasteResult>("answer");
        QTest::addColumn<QString>("html");  // what the HTML panel shows afterwards
        QTest::newRow("a color") << platform::PasteResult(0x0080FF) << "#FF8000";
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
};

QTEST_MAIN(PreviewExchangeTest)
#include "preview_exchange_test.moc"
