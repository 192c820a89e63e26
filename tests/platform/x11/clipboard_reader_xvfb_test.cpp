// The X11 clipboard read against a real X server (run by with_xvfb.sh), with owners of the
// clipboard live and stalled (clipboard_owner): a read returns at once and its answer comes later
// from the event loop, the owner's color, or NoAnswer within the bound where the owner ignores
// the request, answers TARGETS but never the data, or starts an INCR transfer and stalls; a text
// in pieces is put together, one longer than any color text is refused, and a color the
// program's own clipboard holds comes through the X server too.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <optional>
#include <variant>

#include "platform/x11/qt_connection.h"
#include "platform/x11/x11_clipboard_reader.h"
#include "tests/support/clipboard_owner_process.h"

using namespace tintwright;
using platform::PasteRefusal;
using platform::PasteResult;

namespace {

constexpr int kWaitMs = testing::ClipboardOwnerProcess::kWaitMs;

// A read's answer, and whether it came before ReadColor returned.
struct Read {
    std::optional<PasteResult> answer;
    bool atOnce = false;
};

Read ReadWith(platform::X11ClipboardReader& reader) {
    auto read = std::make_shared<Read>();
    reader.ReadColor([read](PasteResult result) { read->answer = result; });
    Read got;
    got.atOnce = read->answer.has_value();
    if (QTest::qWaitFor([&] { return read->answer.has_value(); }, kWaitMs))
        got.answer = read->answer;
    return got;
}

}  // namespace

class ClipboardReaderXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(platform::QtConnection() != nullptr, "needs Qt on an X display");
    }

    void answersFromTheEventLoop_data() {
        QTest::addColumn<QStringList>("owner");
        QTest::addColumn<PasteResult>("answer");
        const PasteResult color(0x996633);
        const PasteResult noAnswer(PasteRefusal::NoAnswer);
        const PasteResult noColor(PasteRefusal::NoColor);
        QTest::newRow("ignores every request") << QStringList{"silent"} << noAnswer;
        QTest::newRow("answers TARGETS alone") << QStringList{"targets"} << noAnswer;
        QTest::newRow("stalls in INCR") << QStringList{"incr-stall"} << noAnswer;
        QTest::newRow("a text") << QStringList{"text", " #336699\n"} << color;
        QTest::newRow("a text in pieces") << QStringList{"incr", " #336699\n"} << color;
        QTest::newRow("no color") << QStringList{"text", "orange"} << noColor;
        QTest::newRow("a long text")
            << QStringList{"text", "#336699" + QString(1000, u' ')} << noColor;
        QTest::newRow("a long text in pieces")
            << QStringList{"incr", "#336699" + QString(1000, u' ')} << noColor;
    }

    void answersFromTheEventLoop() {
        QFETCH(QStringList, owner);
        QFETCH(PasteResult, answer);
        testing::ClipboardOwnerProcess process;
        QVERIFY(process.Start(owner));
        platform::X11ClipboardReader reader(platform::QtConnection());
        const Read read = ReadWith(reader);
        QVERIFY(!read.atOnce);
        QVERIFY2(read.answer.has_value(), "no answer within the bound");
        QCOMPARE(*read.answer, answer);
        QCOMPARE(process.NextLine(), QByteArray("asked TARGETS\n"));
    }

    // The program's own clipboard, which Qt answers for from the same event loop; a color
    // alone comes as application/x-color.
    void readsTheProgramsOwnClipboard_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("text") << "#336699" << QColor();
        QTest::newRow("color") << QString() << QColor(0x33, 0x66, 0x99);
    }

    void readsTheProgramsOwnClipboard() {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        auto* data = new QMimeData;
        if (!text.isEmpty()) data->setText(text);
        if (color.isValid()) data->setColorData(color);
        QGuiApplication::clipboard()->setMimeData(data);
        platform::X11ClipboardReader reader(platform::QtConnection());
        const Read read = ReadWith(reader);
        QVERIFY2(read.answer.has_value(), "no answer within the bound");
        QCOMPARE(*read.answer, PasteResult(0x996633));
    }

    // A read asked for while one is pending takes its place: only the new one is answered.
    void aNewReadTakesThePendingOnesPlace() {
        testing::ClipboardOwnerProcess process;
        QVERIFY(process.Start({"silent"}));
        platform::X11ClipboardReader reader(platform::QtConnection());
        bool firstAnswered = false;
        reader.ReadColor([&](PasteResult) { firstAnswered = true; });
        const Read second = ReadWith(reader);
        QVERIFY2(second.answer.has_value(), "no answer within the bound");
        QCOMPARE(*second.answer, PasteResult(PasteRefusal::NoAnswer));
        QVERIFY(!firstAnswered);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ClipboardReaderXvfbTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "clipboard_reader_xvfb_test.moc"
