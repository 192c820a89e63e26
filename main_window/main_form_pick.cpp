// The main window's pick from the frozen desktop (MainForm::PickFromScreen).

#include <QShortcut>
#include <QTimer>
#include <array>

#include "main_window/main_form.h"
#include "panels/capture_ok.h"
#include "panels/command_guard.h"
#include "platform/qt/qt_bring_forward.h"

namespace tintwright {
namespace {

constexpr char kPickTitle[] = "Pick from the Screen";
// The menu entry names its key, as a menu shows a shortcut.
constexpr char kPickEntry[] = "Pick a Color from the Screen\tCtrl+Shift+G";

}  // namespace

void MainForm::WirePickFromScreen() {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), this);
    connect(shortcut, &QShortcut::activated, this, &MainForm::PickFromScreen);
}

std::vector<PreviewSwatch::MenuEntry> MainForm::PickEntries() {
    return {{kPickEntry, [this] { PickFromScreen(); }}};
}

void MainForm::PickFromScreen() {
    if (pick_ != nullptr) return;
    const bool captureShown = capture_ != nullptr && capture_->isVisible();
    hide();
    if (captureShown) capture_->hide();
    // What follows the pick runs once its overlays have gone: a message box under them would
    // be out of reach.
    pick_ = new DesktopPick(services_.screen, [this, captureShown](PickOutcome outcome) {
        QTimer::singleShot(0, this,
                           [this, outcome, captureShown] { PickEnded(outcome, captureShown); });
    });
    pick_->setParent(this);
    // The source waits for the window system to take both off the screen before it copies.
    const std::array<const QWidget*, 2> hidden = {this, captureShown ? capture_.data() : nullptr};
    pick_->Start(hidden);
}

void MainForm::PickEnded(const PickOutcome& outcome, bool captureShown) {
    pick_->deleteLater();
    pick_ = nullptr;
    // As after a capture: the main window first, the capture window in front of it.
    platform::BringForward(*this);
    if (captureShown && capture_ != nullptr) platform::BringForward(*capture_);
    if (outcome.end == PickEnd::Taken) {
        const PackedColor color = outcome.picked.color;
        RunGuarded(Colors(), services_.messages,
                   [color](ColorState colors) { ScreenCap_Ok(colors, color); });
        return;
    }
    if (!outcome.reason.isEmpty()) {
        services_.messages.Show(outcome.reason.toStdString(), platform::BoxKind::ErrorOk,
                                kPickTitle);
    }
}

}  // namespace tintwright
