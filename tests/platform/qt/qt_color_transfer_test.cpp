// A color's drag and clipboard forms: written as application/x-color and as the text #RRGGBB,
// and read back from either, the text as any CSS color; data that hold no color give none.

#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/qt/qt_color_transfer.h"

using namespace tintwright;
using tintwright::platform::ColorFromMimeData;
using tintwright::platform::NewColorMimeData;

namespace {

// The bytes the color is drawn with, or none: a color read back is compared as the preview
// shows it.
std::optional<PackedColor> Drawn(const std::optional<SrgbColor>& color) {
    if (!color) return std::nullopt;
    const auto byte = [](double unit) {
        return static_cast<PackedColor>(std::clamp(std::lround(unit * 255.0), 0L, 255L));
    };
    return byte(color->r) + byte(color->g) * 256 + byte(color->b) * 65536;
}

}  // namespace

class QtColorTransferTest : public QObject {
    Q_OBJECT
  private slots:
    void writesBothForms() {
        const std::unique_ptr<QMimeData> data(NewColorMimeData(0x0080FF));
        QVERIFY(data->hasFormat(QStringLiteral("application/x-color")));
        QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(255, 128, 0));
        QCOMPARE(data->text(), QStringLiteral("#FF8000"));
    }

    void readsItsOwnForms() {
        for (const PackedColor color : {0x000000, 0xFFFFFF, 0x0080FF, 0x996633}) {
            const std::unique_ptr<QMimeData> data(NewColorMimeData(color));
            QCOMPARE(Drawn(ColorFromMimeData(data.get())), std::optional<PackedColor>(color));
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
        QTest::newRow("short hex") << QVariant() << "#FFF" << 0xFFFFFF;
        QTest::newRow("a named color") << QVariant() << "Orange" << 0x00A5FF;
        QTest::newRow("rgb()") << QVariant() << "rgb(51, 102, 153)" << 0x996633;
        QTest::newRow("hsl()") << QVariant() << "hsl(220 60% 50%)" << 0xCC6633;
    }

    void readsEitherFormAlone() {
        QFETCH(QVariant, color);
        QFETCH(QString, text);
        QFETCH(int, packed);
        QMimeData data;
        if (color.isValid()) data.setColorData(color);
        if (!text.isNull()) data.setText(text);
        QCOMPARE(Drawn(ColorFromMimeData(&data)), std::optional<PackedColor>(packed));
    }

    // A text's color beyond sRGB keeps its exact channels, as the RGB fields take them.
    void aTextKeepsItsExactChannels() {
        QMimeData data;
        data.setText(QStringLiteral("color(srgb 1.5 0.25 -0.125)"));
        QCOMPARE(ColorFromMimeData(&data), std::optional<SrgbColor>(SrgbColor{1.5, 0.25, -0.125}));
    }

    void noColorInOtherData_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "not a color";
        QTest::newRow("not hexadecimal") << "#12345G";
        QTest::newRow("a channel short") << "rgb(1 2)";
        QTest::newRow("needs a document") << "currentcolor";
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
};

QTEST_MAIN(QtColorTransferTest)
#include "qt_color_transfer_test.moc"
