// A color entering the preview from a drop (a constructed QDropEvent, as a drag from another
// program or the capture window's swatch delivers it) or from a paste, and leaving it by a copy,
// through the window's real widgets and the clipboard of Qt's offscreen platform.

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "main_window/preview_swatch.h"
#include "platform/qt/qt_color_transfer.h"
#include "tests/main_window/form_fixture.h"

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
        QCOMPARE(qvariant_cast<QColor>(copied->colorData()), QColor(0x33, 0x66, 0x99));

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
};

QTEST_MAIN(PreviewExchangeTest)
#include "preview_exchange_test.moc"
