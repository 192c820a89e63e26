// The floor of `tintwright --pick` up to the frozen desktop shown: a bare Qt program that copies
// the root window as the program does (root_copy.h, the same ways in the same order) and maps one
// full-screen window per monitor, placed by itself out of the window manager's hands, each
// painting the copy one pixel to one. A click or a key ends it. Started by pick_bench, which
// watches the X server for the windows mapped and painted. With --text each window also draws a
// line of text, as the loupe's caption is: the fonts' share of the program's time.
//   pick_floor [--text]   (on an X display)

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/process/runtime_folder.h"
#include "platform/process/session_bus.h"
#include "platform/x11/copy_way.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/root_copy.h"

namespace {

// The bench's displays have one X screen, the first.
constexpr int kScreenNumber = 0;

class FrozenMonitor : public QWidget {
  public:
    FrozenMonitor(const QImage& copy, QScreen* screen, bool text)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::NoDropShadowWindowHint | Qt::X11BypassWindowManagerHint),
          copy_(copy),
          text_(text) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setScreen(screen);
        setGeometry(screen->geometry());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // In device pixels, the window's top-left the monitor's in the root window.
        const QTransform toDevice = painter.deviceTransform();
        painter.setWorldTransform(toDevice.inverted());
        const QRect dirty = toDevice.mapRect(QRectF(event->rect())).toAlignedRect();
        painter.drawImage(dirty.topLeft(), copy_,
                          dirty.translated(geometry().topLeft() - copy_.offset()));
        if (text_) painter.drawText(QPoint(20, 40), QStringLiteral("8x  1001, 500  #3366CC"));
    }
    void mousePressEvent(QMouseEvent*) override { QCoreApplication::quit(); }
    void keyPressEvent(QKeyEvent*) override { QCoreApplication::quit(); }

  private:
    const QImage& copy_;
    bool text_;
};

}  // namespace

int main(int argc, char** argv) {
    // As the program does before Qt starts: the session's bus where it has one, else none
    // (never one started for the floor), and a runtime folder of its own where there is none.
    tintwright::platform::UseOnlyARunningSessionBus();
    const tintwright::platform::RuntimeFolder runtime;
    QApplication app(argc, argv);
    xcb_connection_t* connection = tintwright::platform::QtConnection();
    if (connection == nullptr) {
        std::fprintf(stderr, "pick_floor: needs an X display\n");
        return 3;
    }
    tintwright::platform::RootCopier copier(connection, kScreenNumber,
                                            tintwright::platform::kCopyWays);
    const tintwright::platform::ScreenGrab shot = copier.Copy();
    if (shot.image.isNull()) {
        std::fprintf(stderr, "pick_floor: %s\n", qPrintable(shot.reason));
        return 3;
    }
    const bool text = argc > 1 && QByteArray(argv[1]) == "--text";
    std::vector<std::unique_ptr<FrozenMonitor>> monitors;
    for (QScreen* screen : QGuiApplication::screens()) {
        monitors.push_back(std::make_unique<FrozenMonitor>(shot.image, screen, text));
        monitors.back()->show();
    }
    return app.exec();
}
