// "Grab Screen" to the picture shown, in the real windows on the X server the bench runs on,
// beside the floors it times itself in the same run, by turns, round after round:
//   - the X server's GetImage of the root window, through the socket, and through shared memory
//     (a memory file attached once, as the program's copy keeps its own);
//   - the averaging alone of a desktop-sized image into the picture, on the cores (and, for
//     comparison, on one thread);
//   - two bare Qt windows, of the sizes of the program's two, hidden, waited for until the
//     window manager has them off the screen, and shown and painted again; and two bare xcb
//     windows the same way (bare_xcb_windows.h), the window manager's share alone.
// The aim: the program within 1.5 times the sum of the shared-memory copy, the averaging and the
// bare Qt windows; the floor with the bare xcb windows in their place is printed beside it. Needs
// an X display with a window manager, of the size to measure:
//   tests/with_xvfb.sh --wm --size 3840x2160 -- build/bench/capture/capture_bench [ROUNDS]
// (bench/capture/capture_bench.sh runs every size).

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/capture/bare_xcb_windows.h"
#include "capture/halftone_scale.h"
#include "capture/image_pixels.h"
#include "capture/picture_box.h"
#include "main_window/main_form.h"
#include "platform/process/runtime_folder.h"
#include "platform/x11/shm_segment.h"
#include "platform/x11/x11_screen_source.h"
#include "tests/support/scripted_color_dialog.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_window_order.h"

namespace {

using tintwright::platform::ShmSegment;

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

const xcb_screen_t& Screen() { return *xcb_setup_roots_iterator(xcb_get_setup(Connection())).data; }

// The root window, which is the whole desktop here (every monitor within it, none beside).
QSize RootSize() { return {Screen().width_in_pixels, Screen().height_in_pixels}; }

// Counts the paint events a widget gets.
class Paints : public QObject {
  public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The time from a widget's hide to its next show.
class HiddenTime : public QObject {
  public:
    explicit HiddenTime(QWidget& widget) { widget.installEventFilter(this); }
    double lastMs = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) clock_.start();
        if (event->type() == QEvent::Show && clock_.isValid()) {
            lastMs = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
            clock_.invalidate();
        }
        return false;
    }

  private:
    QElapsedTimer clock_;
};

// Runs the event loop until `done`, then waits for the server to have handled everything sent,
// the windows' pixels included. Exits the bench if it takes longer than anything should.
void SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kGiveUpMs) {
            std::fprintf(stderr, "capture_bench: a window did not come or go\n");
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    std::free(xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr));
}

bool Shown(const QWidget& widget, const Paints& paints, int paintsBefore) {
    return widget.window()->windowHandle()->isExposed() && paints.count > paintsBefore;
}

double Ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class Bench {
  public:
    Bench()
        : form_({messages_, windowOrder_, colorDialog_, source_}),
          desktop_(RootSize(), QImage::Format_RGB32) {
        desktop_.fill(Qt::darkCyan);
        form_.show();
        SpinUntil([&] { return Shown(form_, formPaints_, 0); });
        qobject_cast<QPushButton*>(form_.Control("CapButton"))->click();
        cap_ = form_.CaptureWindow();
        capPaints_ = std::make_unique<Paints>(*cap_);
        picturePaints_ = std::make_unique<Paints>(cap_->Grab());
        SpinUntil([&] { return Shown(*cap_, *capPaints_, 0); });
        for (QWidget* window : {&bare_[0], &bare_[1]}) {
            window->setAutoFillBackground(true);
            barePaints_.push_back(std::make_unique<Paints>(*window));
        }
        bare_[0].resize(form_.size());
        bare_[1].resize(cap_->size());
        ShowBare();
        bareXcb_ =
            std::make_unique<BareXcbWindows>(std::array{DeviceSize(form_), DeviceSize(*cap_)});
        QString why;
        ShmSegment::Refuser refuser = ShmSegment::Refuser::Server;
        segment_ =
            ShmSegment::Attach(Connection(), ShmSegment::Kind::MemoryFile,
                               static_cast<std::size_t>(desktop_.sizeInBytes()), why, refuser);
        if (segment_ == nullptr) {
            std::fprintf(stderr, "capture_bench: %s\n", qPrintable(why));
            std::exit(1);
        }
    }

    double PlainGetImage() {
        QElapsedTimer clock;
        clock.start();
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            Connection(),
            xcb_get_image(Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, Screen().root, 0, 0,
                          static_cast<std::uint16_t>(desktop_.width()),
                          static_cast<std::uint16_t>(desktop_.height()), ~0u),
            nullptr);
        const double ms = Ms(clock);
        Check(image != nullptr, "GetImage failed");
        std::free(image);
        return ms;
    }

    double ShmGetImage() {
        QElapsedTimer clock;
        clock.start();
        xcb_shm_get_image_reply_t* image = xcb_shm_get_image_reply(
            Connection(),
            xcb_shm_get_image(Connection(), Screen().root, 0, 0,
                              static_cast<std::uint16_t>(desktop_.width()),
                              static_cast<std::uint16_t>(desktop_.height()), ~0u,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, segment_->Id(), 0),
            nullptr);
        const double ms = Ms(clock);
        Check(image != nullptr, "the shared-memory GetImage failed");
        std::free(image);
        return ms;
    }

    // On the cores as the program averages, or on one thread for comparison.
    double Averaging(bool onCores) {
        QImage& picture = pictures_[averaged_++ % 2];  // a fresh target each time, as the box's
        picture = QImage(cap_->Grab().Picture().size(), QImage::Format_RGB32);
        const tintwright::ConstPixels from = tintwright::PixelsOf(desktop_);
        const tintwright::Pixels to = tintwright::TargetOf(picture);
        QElapsedTimer clock;
        clock.start();
        if (onCores) {
            tintwright::HalftoneScale(from, to);
        } else {
            tintwright::HalftoneScaleOnOneThread(from, to);
        }
        return Ms(clock);
    }

    double BareHideAndShow() {
        QElapsedTimer clock;
        clock.start();
        bare_[0].hide();
        bare_[1].hide();
        SpinUntil([&] {
            for (const QWidget& window : bare_) {
                if (window.windowHandle()->isExposed() ||
                    FrameMapped(Connection(), static_cast<xcb_window_t>(window.winId()))) {
                    return false;
                }
            }
            return true;
        });
        ShowBare();
        return Ms(clock);
    }

    double BareXcbHideAndShow() { return bareXcb_->HideAndShow(); }

    // How long the main window was off the screen, from its hide to its show, in the last grab.
    double HiddenMs() const { return hidden_.lastMs; }

    double GrabScreen() {
        const int formBefore = formPaints_.count;
        const int pictureBefore = picturePaints_->count;
        QElapsedTimer clock;
        clock.start();
        cap_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        SpinUntil([&] {
            return Shown(form_, formPaints_, formBefore) &&
                   Shown(cap_->Grab(), *picturePaints_, pictureBefore);
        });
        const double ms = Ms(clock);
        Check(messages_.shown().empty(), "the grab failed");
        return ms;
    }

  private:
    static BareXcbSize DeviceSize(const QWidget& window) {
        const QSize size = window.size() * window.devicePixelRatio();
        return {size.width(), size.height()};
    }

    void ShowBare() {
        const int before[] = {barePaints_[0]->count, barePaints_[1]->count};
        bare_[0].show();
        bare_[1].show();
        SpinUntil([&] {
            return Shown(bare_[0], *barePaints_[0], before[0]) &&
                   Shown(bare_[1], *barePaints_[1], before[1]);
        });
    }

    void Check(bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "capture_bench: %s\n", what);
        std::exit(1);
    }

    tintwright::platform::ScriptedMessageBox messages_;
    tintwright::platform::ScriptedWindowOrder windowOrder_;
    tintwright::platform::ScriptedColorDialog colorDialog_;
    tintwright::platform::X11ScreenSource source_;
    tintwright::MainForm form_;
    Paints formPaints_{form_};
    HiddenTime hidden_{form_};
    tintwright::ScreenCap* cap_ = nullptr;
    std::unique_ptr<Paints> capPaints_;
    std::unique_ptr<Paints> picturePaints_;
    QWidget bare_[2];
    std::vector<std::unique_ptr<Paints>> barePaints_;
    std::unique_ptr<BareXcbWindows> bareXcb_;
    std::unique_ptr<ShmSegment> segment_;
    QImage desktop_;
    QImage pictures_[2];
    int averaged_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // As the program does: where the session has no runtime folder of the user's own, a private
    // one, so that Qt makes none in the temporary folder and leaves it.
    const tintwright::platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "capture_bench: needs an X display (tests/with_xvfb.sh --wm)\n");
        return 1;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Bench bench;
    std::vector<double> plain, shm, averaging, oneThread, bare, bareXcb, program, hidden;
    bench.GrabScreen();  // the first grab attaches its memory; every later one reuses it
    for (int round = 0; round < rounds; ++round) {
        plain.push_back(bench.PlainGetImage());
        shm.push_back(bench.ShmGetImage());
        averaging.push_back(bench.Averaging(true));
        oneThread.push_back(bench.Averaging(false));
        bare.push_back(bench.BareHideAndShow());
        bareXcb.push_back(bench.BareXcbHideAndShow());
        program.push_back(bench.GrabScreen());
        hidden.push_back(bench.HiddenMs());
    }
    const QSize desktop = RootSize();
    const double floor = Median(shm) + Median(averaging) + Median(bare);
    const double xcbFloor = Median(shm) + Median(averaging) + Median(bareXcb);
    std::printf("desktop %d x %d, %d screens, %s build, medians of %d rounds\n", desktop.width(),
                desktop.height(), static_cast<int>(QGuiApplication::screens().size()),
                TINTWRIGHT_BUILD_TYPE, rounds);
    // One figure a line, the labels in a column, and what follows the figure after it.
    const auto line = [](const char* what, double ms, const std::string& after = {}) {
        std::printf("  %-52s %8.2f ms%s\n", what, ms, after.c_str());
    };
    const double grab = Median(program);
    char ratios[160];
    std::snprintf(ratios, sizeof ratios,
                  ": %.2f x the floor (%.2f x the xcb one), %.1f x the shared-memory GetImage, "
                  "%.1f x the socket's",
                  grab / floor, grab / xcbFloor, grab / Median(shm), grab / Median(plain));
    char oneThreadText[48];
    std::snprintf(oneThreadText, sizeof oneThreadText, " (on one thread %.2f ms)",
                  Median(oneThread));
    line("GetImage through the socket", Median(plain));
    line("GetImage through shared memory", Median(shm));
    line("averaging into the picture", Median(averaging), oneThreadText);
    line("two bare Qt windows hidden and shown", Median(bare));
    line("two bare xcb windows hidden and shown", Median(bareXcb));
    line("floor: shared memory + averaging + bare Qt windows", floor);
    line("floor: shared memory + averaging + bare xcb windows", xcbFloor);
    line("\"Grab Screen\" to the picture shown", grab, ratios);
    line("the main window off the screen, of that", Median(hidden));
    return 0;
}
