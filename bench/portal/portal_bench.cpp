// The portal path's cost on a 3840 x 2160 desktop, beside what Qt alone takes to decode the same
// PNG, in one run: Qt's decode, the program's own share once the answer has come (read, decode,
// convert, delete; then scaled into the picture and painted), the whole request to the image
// through a stand-in portal on a private bus (the stand-in's copy of the file and the bus round
// trips included), and "Grab Screen" to the picture shown, through the portal and through the
// X server's own copy. The X11 path needs a display of that size:
//   tests/with_xvfb.sh --size 3840x2160 -- build/bench/portal/portal_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "capture/screen_cap_layout.h"
#include "platform/portal/portal_image_file.h"
#include "platform/portal/portal_screen_source.h"
#include "platform/portal/portal_screenshot.h"
#include "platform/process/runtime_folder.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/support/portal_fixture.h"
#include "tests/support/scripted_message_box.h"
#include "window_units/twips.h"

namespace {

using tintwright::platform::GrabStatus;
using tintwright::platform::PortalScreenshot;
using tintwright::platform::ScreenGrab;
using tintwright::platform::ScreenSource;

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// Something like a desktop for the PNG coder: a gradient, flat windows, and in some of them rows
// of busy detail (text, pictures).
QImage Desktop() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::uint32_t state = 1;
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int window = (x / 640) + 6 * (y / 540);
            std::uint32_t pixel = 0xFF000000u | ((y * 255 / kHeight) << 8) | 0x30;
            if ((x % 640) > 20 && (y % 540) > 40) pixel = 0xFF000000u | (window * 0x0A0B0Cu);
            if (window % 3 == 0 && (y % 540) > 60 && (y / 2) % 10 < 6) {
                state = state * 1664525u + 1013904223u;  // any fixed sequence will do
                if ((state >> 28) < 5) pixel = 0xFF000000u | (state >> 8);
            }
            line[x] = pixel;
        }
    }
    return image;
}

// The PNG, and a private bus with the stand-in portal answering with it.
struct Shared {
    Shared() {
        source = QDir(fixture.dir()).filePath(QStringLiteral("desktop.png"));
        started = Desktop().save(source) && fixture.StartBus() &&
                  fixture.StartPortal({QStringLiteral("--png"), source});
    }
    PortalFixture fixture;
    QString source;
    bool started = false;
};

Shared* shared = nullptr;  // made in main, where Qt's application outlives it

void BM_QtDecodePng_4K(benchmark::State& state) {
    for (auto _ : state) {
        QImageReader reader(shared->source);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["png_MiB"] = static_cast<double>(QFile(shared->source).size()) / (1 << 20);
}
BENCHMARK(BM_QtDecodePng_4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PortalAnswerToImage_4K(benchmark::State& state) {
    const QString copy = QDir(shared->fixture.dir()).filePath(QStringLiteral("answer.png"));
    const QString uri = QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::copy(shared->source, copy);
        state.ResumeTiming();
        const ScreenGrab shot = tintwright::platform::TakeImageFile(uri);
        benchmark::DoNotOptimize(shot.image.constBits());
        if (shot.status != GrabStatus::Done) state.SkipWithError("the answer was not read");
    }
}
BENCHMARK(BM_PortalAnswerToImage_4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The program's whole share once the answer has come: the file read, decoded and deleted, then
// scaled into the picture and painted.
void BM_PortalAnswerToPictureShown_4K(benchmark::State& state) {
    const QString copy = QDir(shared->fixture.dir()).filePath(QStringLiteral("answer.png"));
    const QString uri = QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
    const tintwright::ControlEntry& grab = tintwright::kScreenCapControls[tintwright::RowOf(
        tintwright::kScreenCapControls, "Grab", tintwright::ControlKind::Picture)];
    tintwright::PictureBox box(
        QSize(tintwright::TwipsToPixels(grab.width), tintwright::TwipsToPixels(grab.height)),
        nullptr);
    box.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::copy(shared->source, copy);
        state.ResumeTiming();
        const ScreenGrab shot = tintwright::platform::TakeImageFile(uri);
        box.SetPicture(shot.image);
        box.repaint();
        if (shot.status != GrabStatus::Done) state.SkipWithError("the answer was not read");
    }
}
BENCHMARK(BM_PortalAnswerToPictureShown_4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PortalRequestToImage_4K(benchmark::State& state) {
    if (!shared->started) {
        state.SkipWithError(qPrintable(shared->fixture.error()));
        return;
    }
    QDBusConnection bus =
        QDBusConnection::connectToBus(shared->fixture.address(), QStringLiteral("bench"));
    {
        PortalScreenshot screenshot(bus);
        std::optional<ScreenGrab> shot;
        QEventLoop loop;
        QObject::connect(&screenshot, &PortalScreenshot::Finished, [&](const ScreenGrab& done) {
            shot = done;
            loop.quit();
        });
        for (auto _ : state) {
            screenshot.Request(QString());
            loop.exec();
            if (shot->status != GrabStatus::Done) {
                state.SkipWithError(qPrintable(shot->reason));
                break;
            }
        }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
}
BENCHMARK(BM_PortalRequestToImage_4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Another source's answers, with a way to wait in the event loop until one has been handled.
class AnsweredInLoop : public ScreenSource {
  public:
    explicit AnsweredInLoop(ScreenSource& inner) : inner_(inner) {}
    void Grab(std::span<const QWidget* const> hidden, Answer done) override {
        answered_ = false;
        inner_.Grab(hidden, [this, done = std::move(done)](ScreenGrab shot) {
            done(std::move(shot));
            answered_ = true;
            loop_.quit();
        });
    }
    void Cancel() override { inner_.Cancel(); }
    void Wait() {
        if (!answered_) loop_.exec();
    }

  private:
    ScreenSource& inner_;
    QEventLoop loop_;
    bool answered_ = false;
};

// "Grab Screen" clicked to the picture painted, both windows shown again.
void GrabScreens(benchmark::State& state, ScreenSource& source) {
    AnsweredInLoop answers(source);
    tintwright::platform::ScriptedMessageBox messages;
    QWidget mainForm;
    mainForm.resize(300, 200);
    mainForm.show();
    tintwright::ScreenCap cap(&mainForm, answers, messages, [](tintwright::PackedColor) {});
    cap.show();
    QApplication::processEvents();
    for (auto _ : state) {
        cap.GrabScreenClicked();
        answers.Wait();
        cap.Grab().repaint();
        if (!messages.shown().empty()) {
            state.SkipWithError(messages.shown()[0].text.c_str());
            break;
        }
    }
}

void BM_GrabScreenThroughPortal_4K(benchmark::State& state) {
    if (!shared->started) {
        state.SkipWithError(qPrintable(shared->fixture.error()));
        return;
    }
    QDBusConnection bus =
        QDBusConnection::connectToBus(shared->fixture.address(), QStringLiteral("grab"));
    {
        tintwright::platform::PortalScreenSource source(bus);
        GrabScreens(state, source);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("grab"));
}
BENCHMARK(BM_GrabScreenThroughPortal_4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GrabScreenX11Copy_4K(benchmark::State& state) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || screen == nullptr ||
        screen->size() != QSize(kWidth, kHeight)) {
        state.SkipWithError("needs an X display of 3840 x 2160 (tests/with_xvfb.sh --size)");
        return;
    }
    tintwright::platform::X11ScreenSource source;
    GrabScreens(state, source);
}
BENCHMARK(BM_GrabScreenX11Copy_4K)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Without a display the portal path still runs, on Qt's offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // As the program does: where the session has no runtime folder of the user's own, a private
    // one, so that Qt makes none in the temporary folder and leaves it.
    const tintwright::platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    Shared files;
    shared = &files;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
