// The precise picker's cost on a 7680 x 4320 desktop copy, on the offscreen platform so that the
// figures are the program's own work: each view drawn from the copy (at each zoom step, only
// the part it shows), one zoom step and one arrow-key move through the picture box's own event
// handlers, and one repaint of a zoomed view with its grid, mark and label, beside the fit view's
// averaging of the whole copy (the floor every averaged view is held to). Each figure's
// `fit_x` is how many times as long that averaging takes, timed in the same run.
//   QT_QPA_PLATFORM=offscreen build/bench/picker/picker_bench   (QT_SCALE_FACTOR=2 for 800 x 600)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "capture/image_pixels.h"
#include "capture/picture_box.h"
#include "capture/view_render.h"
#include "platform/process/runtime_folder.h"

namespace {

using tintwright::PictureBox;
using tintwright::View;
using tintwright::Zoom;

constexpr int kCopyWidth = 7680;
constexpr int kCopyHeight = 4320;
// The picture box, its border included, as the capture window has it.
constexpr QSize kBox(404, 304);

const QImage& Copy() {
    static const QImage copy = [] {
        QImage image(kCopyWidth, kCopyHeight, QImage::Format_RGB32);
        std::uint32_t state = 1;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                state = state * 1664525u + 1013904223u;  // any fixed sequence will do
                line[x] = 0xFF000000u | (state >> 8);
            }
        }
        return image;
    }();
    return copy;
}

tintwright::ConstPixels CopyPixels() { return tintwright::PixelsOf(Copy()); }

// The box's device pixels at this run's scale.
QSize BoxPixels() {
    const qreal ratio = qApp->devicePixelRatio();
    return (QSizeF(kBox - QSize(4, 4)) * ratio).toSize();
}

// The fit view's averaging of the copy, per iteration, as BM_FitView measured it in this run.
double fitSeconds = 0;

// How many times as long as one iteration the fit view's averaging takes, from the wall-clock
// time of all iterations (a repaint's cost is not all the program's own CPU time).
class AgainstFit {
  public:
    // The fit view itself is the floor: it sets what the others are held to.
    enum class Role { Floor, Figure };

    explicit AgainstFit(benchmark::State& state, Role role = Role::Figure)
        : state_(state), role_(role), start_(std::chrono::steady_clock::now()) {}
    ~AgainstFit() {
        const std::chrono::duration<double> all = std::chrono::steady_clock::now() - start_;
        const double each = all.count() / static_cast<double>(state_.iterations());
        if (role_ == Role::Floor) {
            fitSeconds = each;
        } else if (fitSeconds > 0) {
            state_.counters["fit_x"] = fitSeconds / each;
        }
    }

  private:
    benchmark::State& state_;
    Role role_;
    std::chrono::steady_clock::time_point start_;
};

void Draw(benchmark::State& state, const View& view, AgainstFit::Role role) {
    const QSize box = BoxPixels();
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(box.width() * box.height()));
    const AgainstFit figure(state, role);
    for (auto _ : state) {
        tintwright::RenderView(CopyPixels(), view,
                               {picture.data(), box.width(), box.height(), box.width()});
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
}

// The whole copy averaged into the box: the fit view, made at each "Grab Screen". It runs first,
// and what it measures is the floor of the figures after it.
void BM_FitView(benchmark::State& state) { Draw(state, {}, AgainstFit::Role::Floor); }
BENCHMARK(BM_FitView)->Unit(benchmark::kMillisecond);

// The frame of this run: the copy and the box's device pixels at its scale.
tintwright::Frame ThisFrame() {
    const QSize box = BoxPixels();
    return {{kCopyWidth, kCopyHeight}, {box.width(), box.height()}};
}

// Whether 2^exponent is a zoom step for this run's frame; the benchmark is skipped if not.
bool IsStep(benchmark::State& state, int exponent) {
    if (exponent >= tintwright::SmallestZoom(ThisFrame())->exponent) return true;
    state.SkipWithError("not a zoom step at this scale");
    return false;
}

// Each zoom step, 2^exponent, about copy pixel (3000, 2000); at scale 2 the smallest is 1/4.
void BM_ZoomedView(benchmark::State& state) {
    const Zoom zoom{static_cast<int>(state.range(0))};
    if (!IsStep(state, zoom.exponent)) return;
    const tintwright::Frame frame = ThisFrame();
    Draw(state, tintwright::ViewAbout(frame, zoom, {3000, 2000}, tintwright::Centre(frame.box)),
         AgainstFit::Role::Figure);
}
BENCHMARK(BM_ZoomedView)->ArgName("exponent")->DenseRange(-3, 5)->Unit(benchmark::kMillisecond);

// A picture box showing the copy, zoomed in with the wheel about its centre to `zoom`.
class ZoomedBox {
  public:
    explicit ZoomedBox(std::optional<Zoom> zoom) : box_(kBox, nullptr) {
        box_.show();
        // Exposed, so that a repaint paints.
        for (int i = 0; i < 100 && !box_.windowHandle()->isExposed(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        box_.SetPicture(Copy());
        while (box_.CurrentView().zoom != zoom) Wheel(120);
    }
    void Wheel(int angle) {
        const QPointF centre = QPointF(box_.rect().center());
        QWheelEvent wheel(centre, box_.mapToGlobal(centre), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setTimestamp(stamp_ += 1000);
        QApplication::sendEvent(&box_, &wheel);
    }
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&box_, &press);
    }
    PictureBox& box() { return box_; }

  private:
    PictureBox box_;
    quint64 stamp_ = 0;
};

// One wheel step, in and out by turns, between `from` and the next step in: the view worked
// out and drawn.
void ZoomSteps(benchmark::State& state, std::optional<Zoom> from) {
    ZoomedBox zoomed(from);
    int angle = 120;
    const AgainstFit figure(state);
    for (auto _ : state) {
        zoomed.Wheel(angle);
        angle = -angle;
    }
}

// Between the whole-desktop view, whose picture is kept, and the smallest step.
void BM_ZoomStep_fit(benchmark::State& state) { ZoomSteps(state, std::nullopt); }
BENCHMARK(BM_ZoomStep_fit)->Unit(benchmark::kMillisecond);

// Between 2^exponent and twice that.
void BM_ZoomStep(benchmark::State& state) {
    const int exponent = static_cast<int>(state.range(0));
    if (IsStep(state, exponent)) ZoomSteps(state, Zoom{exponent});
}
BENCHMARK(BM_ZoomStep)->ArgName("from")->DenseRange(-3, 4)->Unit(benchmark::kMillisecond);

// One arrow-key move at 8 times, picking there. The pick point goes right from the centre to
// the view's edge, then on, so that each move scrolls the view by a copy pixel and draws it
// again; after 3000 moves it turns, and back at the other edge scrolls again.
void BM_ArrowMove_scrolling(benchmark::State& state) {
    ZoomedBox zoomed(Zoom{3});
    int key = Qt::Key_Right;
    int moves = 0;
    const AgainstFit figure(state);
    for (auto _ : state) {
        zoomed.Key(key);
        if (++moves % 3000 == 0) key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
}
BENCHMARK(BM_ArrowMove_scrolling)->Unit(benchmark::kMillisecond);

// One repaint of the box with the pick point's mark: the whole desktop, 4 times, and 8 times
// with its grid and the label.
void Repaints(benchmark::State& state, std::optional<Zoom> zoom) {
    ZoomedBox zoomed(zoom);
    zoomed.Key(Qt::Key_Right);
    const AgainstFit figure(state);
    for (auto _ : state) zoomed.box().repaint();
}
void BM_Repaint_fit(benchmark::State& state) { Repaints(state, std::nullopt); }
BENCHMARK(BM_Repaint_fit)->Unit(benchmark::kMillisecond);
void BM_Repaint(benchmark::State& state) {
    Repaints(state, Zoom{static_cast<int>(state.range(0))});
}
BENCHMARK(BM_Repaint)->ArgName("exponent")->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does: where the session has no runtime folder of the user's own, a private
    // one, so that Qt makes none in the temporary folder and leaves it.
    const tintwright::platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Copy();  // made before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
