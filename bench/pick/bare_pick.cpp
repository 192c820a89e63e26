// The floor of `tintwright --pick` starting: a bare Qt program that copies the desktop as the
// program does (its X11 screen source) and maps one frameless full-screen window per monitor,
// each painting its part of the copy one pixel to one; once all have been painted it titles them
// as the pick titles its overlays once they hold the input, which is when the stopwatch stops.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/qt/qt_first_frame.h"
#include "platform/x11/x11_screen_source.h"

namespace {

class Frozen : public QWidget {
  public:
    Frozen(const QImage& copy, QScreen* screen)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint),
          copy_(copy),
          corner_(screen->geometry().topLeft()) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setScreen(screen);
        setGeometry(screen->geometry());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QTransform toDevice = painter.deviceTransform();
        painter.setWorldTransform(toDevice.inverted());
        const QSize size(static_cast<int>(std::lround(width() * devicePixelRatioF())),
                         static_cast<int>(std::lround(height() * devicePixelRatioF())));
        painter.drawImage(QPoint(), copy_, QRect(corner_ - copy_.offset(), size));
    }

  private:
    const QImage& copy_;
    QPoint corner_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tintwright::platform::X11ScreenSource source;
    QImage copy;
    source.Grab({},
                [&copy](tintwright::platform::ScreenGrab shot) { copy = std::move(shot.image); });
    if (copy.isNull()) {
        std::fprintf(stderr, "bare_pick: no copy of the desktop\n");
        return 1;
    }
    std::vector<std::unique_ptr<Frozen>> windows;
    std::size_t painted = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        windows.push_back(std::make_unique<Frozen>(copy, screen));
    }
    for (const auto& window : windows) {
        tintwright::platform::AfterFirstFrame(*window, [&] {
            if (++painted < windows.size()) return;
            for (const auto& each : windows) each->setWindowTitle(QStringLiteral("Bare pick"));
        });
        window->show();
    }
    return app.exec();
}
