// The X11 copy against a real X server (run by with_xvfb.sh at depths 24, 16 and 30, and over
// TCP as a client on another machine reaches it): a backdrop of 1-pixel stripes and blocks in a
// few colors covers the screen, and each way of copying must give back every pixel as the screen
// shows it; every copy is written into the same memory, whoever holds the last one (the copy is
// the source's, rewritten by each grab); a System V segment is gone with the program
// even when it is killed; where the server refuses shared memory the copy comes through the
// socket, and where no way is left the capture message says why.
//
// Run with --hold WAY it is the program killed: it copies the screen that way, keeps the copy,
// prints "held" and waits, until killed or its input ends.

#include <sys/resource.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

#include "capture/screen_cap.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/x_backdrop.h"

using namespace tintwright;
using platform::CopyWay;

namespace {

// Each color of the backdrop as a screen of depth 24, 16 and 30 shows it, read back: depth 16
// keeps five bits of red and blue and six of green, each brought back to the nearest byte
// (3 of 31 is 24.7, so 0x18 comes back 0x19); depth 30 keeps every byte.
struct Shade {
    QRgb color;
    QRgb atDepth16;
};
constexpr Shade kShades[] = {
    {qRgb(0x33, 0x66, 0x99), qRgb(0x31, 0x65, 0x9C)},
    {qRgb(0xFF, 0x80, 0x00), qRgb(0xFF, 0x82, 0)},
    {qRgb(0x18, 0x30, 0x18), qRgb(0x19, 0x31, 0x19)},
    {qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)},
    {qRgb(0x01, 0xFE, 0x7F), qRgb(0x00, 0xFF, 0x7B)},
    {qRgb(0, 0, 0), qRgb(0, 0, 0)},
};
constexpr int kShadeCount = static_cast<int>(std::size(kShades));

// 1-pixel stripes at the left, blocks of 37 x 29 elsewhere, each block the shade `shift` further
// on than the backdrop shows first.
const Shade& ShadeAt(int x, int y, int shift) {
    const int index = x < 200 ? x % 2 : (x / 37 + y / 29) % kShadeCount;
    return kShades[(index + shift) % kShadeCount];
}

// The backdrop's colors, shifted so.
testing::XBackdrop::Pattern Shades(int shift) {
    return [shift](int x, int y) { return ShadeAt(x, y, shift).color; };
}

// What the copy of it reads at a depth.
QRgb ShownAt(int x, int y, int depth, int shift) {
    const Shade& shade = ShadeAt(x, y, shift);
    return depth == 16 ? shade.atDepth16 : shade.color;
}

QString FirstDifference(const QImage& copy, int depth, int shift = 0) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (copy.size() != screen) return QStringLiteral("the copy's size differs from the screen's");
    if (copy.format() != QImage::Format_RGB32) return QStringLiteral("the copy is not RGB32");
    for (int y = 0; y < copy.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // Opaque: the byte above the channels is full, as Qt's RGB32 has it.
            if (row[x] != ShownAt(x, y, depth, shift)) {
                return QStringLiteral("at %1,%2: %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(row[x], 8, 16, QLatin1Char('0'))
                    .arg(ShownAt(x, y, depth, shift), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

platform::ScreenGrab GrabWith(platform::X11ScreenSource& source) {
    platform::ScreenGrab grab;
    source.Grab({}, [&](platform::ScreenGrab answer) { grab = std::move(answer); });
    return grab;
}

const std::map<QString, CopyWay> kWayNames = {
    {QStringLiteral("memory-file"), CopyWay::MemoryFileSegment},
    {QStringLiteral("system-v"), CopyWay::SystemVSegment},
    {QStringLiteral("socket"), CopyWay::Socket}};

// The System V segments a process made, from the kernel's table: "perms" of each, in octal.
QStringList SegmentsMadeBy(qint64 pid) {
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    if (!table.open(QIODevice::ReadOnly)) return {QStringLiteral("no table")};
    QStringList segments;
    table.readLine();  // the heading
    while (!table.atEnd()) {
        const QStringList fields =
            QString::fromLatin1(table.readLine()).split(u' ', Qt::SkipEmptyParts);
        if (fields.size() > 4 && fields[4].toLongLong() == pid) segments << fields[2];
    }
    return segments;
}

// While it stands no file of the process may grow past `bytes`, as under a small ulimit -f: a
// memory file of the desktop's size cannot be made. SIGXFSZ is ignored so that the call fails
// (EFBIG) instead of ending the test.
class SmallFiles {
  public:
    explicit SmallFiles(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    SmallFiles(const SmallFiles&) = delete;
    SmallFiles& operator=(const SmallFiles&) = delete;
    ~SmallFiles() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }

  private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

int Hold(const QString& way) {
    if (!kWayNames.contains(way)) return 2;
    platform::X11ScreenSource source({kWayNames.at(way)});
    const platform::ScreenGrab grab = GrabWith(source);
    if (grab.status != platform::GrabStatus::Done) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

}  // namespace

class RootCopyXvfbTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void each_way_gives_every_pixel_as_the_screen_shows_it_data();
    void each_way_gives_every_pixel_as_the_screen_shows_it();
    void every_copy_is_written_into_the_same_memory();
    void a_killed_program_leaves_no_segment_behind();
    void memory_the_program_lacked_once_is_tried_again();
    void a_remote_display_copies_through_the_socket();
    void with_no_way_left_the_message_says_why();

  private:
    std::unique_ptr<testing::XBackdrop> backdrop_;
    int depth_ = 24;
};

void RootCopyXvfbTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display");
    depth_ = QGuiApplication::primaryScreen()->depth();
    QVERIFY2(depth_ == 24 || depth_ == 16 || depth_ == 30, "a depth of 24, 16 or 30");
    backdrop_ = std::make_unique<testing::XBackdrop>(
        QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()), Shades(0));
    QVERIFY2(backdrop_->error().isEmpty(), qPrintable(backdrop_->error()));
}

void RootCopyXvfbTest::each_way_gives_every_pixel_as_the_screen_shows_it_data() {
    QTest::addColumn<CopyWay>("way");
    for (const auto& [name, way] : kWayNames) QTest::newRow(qPrintable(name)) << way;
}

void RootCopyXvfbTest::each_way_gives_every_pixel_as_the_screen_shows_it() {
    QFETCH(CopyWay, way);
    platform::X11ScreenSource source({way});
    const platform::ScreenGrab grab = GrabWith(source);
    QVERIFY2(grab.status == platform::GrabStatus::Done, qPrintable(grab.reason));
    QCOMPARE(source.LastWay(), way);
    const QString copied = FirstDifference(grab.image, depth_);
    QVERIFY2(copied.isEmpty(), qPrintable(copied));
}

void RootCopyXvfbTest::every_copy_is_written_into_the_same_memory() {
    platform::X11ScreenSource source;
    const platform::ScreenGrab first = GrabWith(source);
    QVERIFY2(first.status == platform::GrabStatus::Done, qPrintable(first.reason));
    QCOMPARE(source.LastWay(), CopyWay::MemoryFileSegment);

    QVERIFY2(backdrop_->Repaint(Shades(1)), qPrintable(backdrop_->error()));
    const platform::ScreenGrab second = GrabWith(source);
    QVERIFY2(backdrop_->Repaint(Shades(0)), qPrintable(backdrop_->error()));
    QCOMPARE(second.status, platform::GrabStatus::Done);
    QCOMPARE(second.image.constBits(), first.image.constBits());
    const QString now = FirstDifference(second.image, depth_, 1);
    QVERIFY2(now.isEmpty(), qPrintable(QStringLiteral("the second copy ") + now));
    // The first is the same memory: it shows the desktop as the last copy found it.
    QVERIFY(FirstDifference(first.image, depth_, 1).isEmpty());
}

void RootCopyXvfbTest::a_killed_program_leaves_no_segment_behind() {
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold"), QStringLiteral("system-v")});
    QVERIFY(holder.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() != QProcess::Running, 10000);
    QCOMPARE(holder.readLine(), QByteArray("held\n"));
    // Removed already while the program and the server still have it attached: 01000 marks it.
    const QStringList held = SegmentsMadeBy(holder.processId());
    QCOMPARE(held.size(), 1);
    QVERIFY2((held[0].toInt(nullptr, 8) & 01000) != 0, qPrintable(held[0]));
    const qint64 pid = holder.processId();
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // Gone once the server has seen the client go and detached it too.
    QTRY_VERIFY_WITH_TIMEOUT(SegmentsMadeBy(pid).isEmpty(), 10000);
}

// A memory file that could not be made here is no refusal by the server: the next copy, with
// the memory to be had, shares one again.
void RootCopyXvfbTest::memory_the_program_lacked_once_is_tried_again() {
    platform::X11ScreenSource source({CopyWay::MemoryFileSegment});
    {
        const SmallFiles small(4096);
        const platform::ScreenGrab failed = GrabWith(source);
        QCOMPARE(failed.status, platform::GrabStatus::Failed);
        QCOMPARE(failed.reason,
                 QStringLiteral("a memory file could not be made (ftruncate: File too large)"));
    }
    const platform::ScreenGrab grab = GrabWith(source);
    QVERIFY2(grab.status == platform::GrabStatus::Done, qPrintable(grab.reason));
    QCOMPARE(source.LastWay(), CopyWay::MemoryFileSegment);
    const QString copied = FirstDifference(grab.image, depth_);
    QVERIFY2(copied.isEmpty(), qPrintable(copied));
}

void RootCopyXvfbTest::a_remote_display_copies_through_the_socket() {
    platform::X11ScreenSource source;
    const platform::ScreenGrab grab = GrabWith(source);
    QVERIFY2(grab.status == platform::GrabStatus::Done, qPrintable(grab.reason));
    QCOMPARE(source.LastWay(), CopyWay::Socket);
    const QString copied = FirstDifference(grab.image, depth_);
    QVERIFY2(copied.isEmpty(), qPrintable(copied));
}

void RootCopyXvfbTest::with_no_way_left_the_message_says_why() {
    platform::X11ScreenSource source({CopyWay::MemoryFileSegment, CopyWay::SystemVSegment});
    platform::ScriptedMessageBox messages;
    ScreenCap cap(nullptr, source, messages, {});
    cap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cap));
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(cap.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(messages.shown().size(), static_cast<std::size_t>(round + 1));
        QCOMPARE(QString::fromStdString(messages.shown().back().text),
                 QStringLiteral("The screen could not be copied (the X server refused to share a "
                                "memory file (X error 8, BadMatch); the X server refused to share "
                                "a System V segment (X error 10, BadAccess)), so nothing was "
                                "captured."));
    }
    QVERIFY(!source.LastWay().has_value());
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--hold") return Hold(QString::fromLatin1(argv[2]));
    RootCopyXvfbTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "root_copy_xvfb_test.moc"
