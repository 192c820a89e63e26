#include "platform/qt/qt_fixed_size.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QSize>
#include <QWidget>
#include <QWindow>

namespace tintwright::platform {
namespace {

bool ScaleMayHaveChanged(const QEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event.type() == QEvent::DevicePixelRatioChange) return true;
#endif
    return event.type() == QEvent::ScreenChangeInternal;
}

// Sets the size again whenever the window may be on another scale.
class FixedSizeKeeper : public QObject {
  public:
    FixedSizeKeeper(QWidget& window, QSize size) : QObject(&window), window_(window), size_(size) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        // A resize that leaves the window other than its design is Qt reading the window's device
        // pixels at a scale other than the one they were set for, around a change of screen.
        const bool offSize = event->type() == QEvent::Resize && window_.size() != size_;
        if (!offSize && !ScaleMayHaveChanged(*event)) return false;
        // Qt's size of the window is still its design, so the widget's own resize would change
        // nothing: the native window is resized, which hands the window system the size and the
        // least and largest sizes in the device pixels of the window's screen now. Later, from
        // the event loop: a move by the program itself changes the screen before it places the
        // window, so only then is the window's place the new one.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWindow* native = window_.windowHandle();
                if (native == nullptr) return;
                native->resize(size_);
                // Qt's size of the window is now the design; where a report read late left the
                // widget a part of it, no report to come would change that (see the header).
                if (window_.size() != native->size()) {
                    QResizeEvent resized(native->size(), window_.size());
                    QCoreApplication::sendEvent(native, &resized);
                }
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget& window_;
    QSize size_;
};

}  // namespace

void KeepFixedSize(QWidget& window, QSize size) {
    window.setFixedSize(size);
    new FixedSizeKeeper(window, size);
}

}  // namespace tintwright::platform
