// A color's drag and clipboard forms: a drag writes it as application/x-color and as the text
// #RRGGBB, the clipboard as the text alone; either is read back, data that hold no color give
// none, and data that cannot hold one are refused unread or undecoded.

#include <QMimeData>
#include <QTest>
#include <memory>

#include "platform/qt/qt_color_transfer.h"
#include "tests/support/recording_mime_data.h"

using namespace tintwright;
using tintwright::platform::ColorFromMimeData;
using tintwright::platform::NewColorClipboardData;
using tintwright::platform::NewColorDragData;
using tintwright::testing::RecordingMimeData;

class QtColorTransferTest : public QObject {
    Q_OBJECT
  private slots:
    void aDragCarriesBothForms() {
        const std::unique_ptr<QMimeData> data(NewColorDragData(0x0080FF));
        QCOMPARE(data->formats(), (QStringList{QStringLiteral("text/plain"),
                                               QStringLiteral("application/x-color")}));
        QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(255, 128, 0));
        QCOMPARE(data->text(), QStringLiteral("#FF8000"));
    }

    void theClipboardCarriesTheTextAlone() {
        const std::unique_ptr<QMimeData> data(NewColorClipboardData(0x0080FF));
        QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(data->text(), QStringLiteral("#FF8000"));
    }

    void readsItsOwnForms() {
        for (const PackedColor color : {0x000000, 0xFFFFFF, 0x0080FF, 0x996633}) {
            for (const auto made : {NewColorDragData, NewColorClipboardData}) {
                const std::unique_ptr<QMimeData> data(made(color));
                QCOMPARE(ColorFromMimeData(data.get()), std::optional<PackedColor>(color));
            }
        }
    }

    void readsEitherFormAlone_data() {
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("packed");
        QTest::newRow("color only") << QVariant(QColor(51, 102, 153)) << QString() << 0x996633;
        QTest::newRow("text only") << QVariant() << "#336699" << 0x996633;
        QTest::newRow("text without #, blanks around") << QVariant() << "  336699\n" << 0x996633;
        // A color with 16 bits a channel, as another program may send it, to the nearest byte.
        QTest::newRow("wide color")
            << QVariant(QColor::fromRgba64(0xFFFF, 0x8080, 0x0040)) << QString() << 0x0080FF;
        QTest::newRow("the color wins over its text")
            << QVariant(QColor(255, 0, 0)) << "#00FF00" << 0x0000FF;
    }

    void readsEitherFormAlone() {
        QFETCH(QVariant, color);
        QFETCH(QString, text);
        QFETCH(int, packed);
        QMimeData data;
        if (color.isValid()) data.setColorData(color);
        if (!text.isNull()) data.setText(text);
        QCOMPARE(ColorFromMimeData(&data), std::optional<PackedColor>(packed));
    }

    void noColorInOtherData_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "orange";
        QTest::newRow("short form") << "#FFF";
        QTest::newRow("not hexadecimal") << "#12345G";
        QTest::newRow("empty") << "";
    }

    void noColorInOtherData() {
        QFETCH(QString, text);
        QMimeData data;
        data.setText(text);
        QCOMPARE(ColorFromMimeData(&data), std::nullopt);
        QMimeData nothing;
        QCOMPARE(ColorFromMimeData(&nothing), std::nullopt);
        QCOMPARE(ColorFromMimeData(nullptr), std::nullopt);
        QMimeData invalid;
        invalid.setColorData(QColor());
        QCOMPARE(ColorFromMimeData(&invalid), std::nullopt);
    }

    // A text is read once, as the bytes it came in, and one longer than 1,000 bytes is refused
    // on its length (here a color with blanks after it that ParseColorText alone would take);
    // data in neither a color's nor a text's format are not read at all.
    void readsATextOnceUndecodedAndOtherFormatsNever_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("color");
        const QByteArray color = "#336699";
        QTest::newRow("a color text") << "text/plain" << color << 1 << true;
        QTest::newRow("as UTF-8") << "text/plain;charset=utf-8" << color << 1 << true;
        QTest::newRow("1,000 bytes") << "text/plain" << color + QByteArray(993, ' ') << 1 << true;
        QTest::newRow("1,001 bytes") << "text/plain" << color + QByteArray(994, ' ') << 1 << false;
        QTest::newRow("a megabyte") << "text/plain" << QByteArray(1 << 20, '#') << 1 << false;
        QTest::newRow("an image") << "image/png" << color << 0 << false;
        QTest::newRow("a file") << "text/uri-list" << QByteArray("file:///tmp/x\r\n") << 0 << false;
    }

    void readsATextOnceUndecodedAndOtherFormatsNever() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(int, reads);
        QFETCH(bool, color);
        RecordingMimeData data;
        data.Offer(format, bytes);
        QCOMPARE(ColorFromMimeData(&data),
                 color ? std::optional<PackedColor>(0x996633) : std::nullopt);
        QCOMPARE(data.reads().size(), reads);
        for (const RecordingMimeData::Read& read : data.reads()) {
            QCOMPARE(read.format, format);
            QCOMPARE(read.as, QMetaType::QByteArray);
        }
    }
};

QTEST_MAIN(QtColorTransferTest)
#include "qt_color_transfer_test.moc"
