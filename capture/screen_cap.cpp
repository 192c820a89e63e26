#include "capture/screen_cap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>
#include <QWindow>
#include <utility>

#include "capture/color_swatch.h"
#include "capture/picture_box.h"
#include "main_window/qt/twips.h"
#include "platform/qt_window_placement.h"

namespace tintwright {
namespace {

constexpr char kTitle[] = "Screen Capture";
constexpr char kHint[] =
    "Click \"Grab Screen\" to capture the current screen (Tintwright will be hidden), then pick a "
    "color by clicking on the box to the right.";
constexpr char kUnavailableMessage[] =
    "This session does not allow reading the screen, so nothing was captured.";
constexpr char kFailedMessage[] = "The screen could not be copied, so nothing was captured.";

// How long a capture waits at most for the window system to take both windows off the screen.
constexpr qint64 kUnmapWaitMs = 500;

bool StillOnScreen(const QWidget* window) {
    return window != nullptr && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// Both windows come back, the main window first, however the capture ends.
class ShowAgain {
  public:
    ShowAgain(QWidget* mainForm, QWidget* screenCap) : mainForm_(mainForm), screenCap_(screenCap) {}
    ShowAgain(const ShowAgain&) = delete;
    ShowAgain& operator=(const ShowAgain&) = delete;
    ~ShowAgain() {
        if (mainForm_ != nullptr) mainForm_->show();
        screenCap_->show();
        screenCap_->activateWindow();
    }

  private:
    QPointer<QWidget> mainForm_;
    QWidget* screenCap_;
};

QPushButton* MakeButton(const char* text, const char* name, QRect place, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // Enter presses the button that has the focus, as in a dialog; elsewhere it presses "&Ok".
    button->setAutoDefault(true);
    return button;
}

ColorSwatch* MakeSwatch(const char* name, QRect place, QWidget* parent) {
    auto* swatch = new ColorSwatch(parent);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setGeometry(place);
    return swatch;
}

}  // namespace

// Places and sizes are the window's design in twips, divided by 15 twips a pixel.
ScreenCap::ScreenCap(QWidget* mainForm, platform::ScreenSource& screen,
                     platform::MessageBox& messages, std::function<void(PackedColor)> accept)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainForm_(mainForm),
      screen_(screen),
      messages_(messages),
      accept_(std::move(accept)) {
    setObjectName(QStringLiteral("ScreenCap"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(571, 315);
    QFont face = font();
    face.setPixelSize(kLayoutFontPixels);
    setFont(face);

    // Made first, so that it is first in the focus order and takes the focus when shown.
    grab_ = new PictureBox(this);
    grab_->setObjectName(QStringLiteral("Grab"));
    grab_->move(162, 5);

    command1_ = MakeButton("Grab Screen", "Command1", {44, 15, 74, 40}, this);

    auto* label1 = new QLabel(QString::fromLatin1(kHint), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1->setGeometry(7, 64, 151, 97);

    colorLabel1_ = MakeSwatch("ColorLabel1", {21, 188, 52, 39}, this);
    colorLabel2_ = MakeSwatch("ColorLabel2", {83, 188, 52, 39}, this);

    command2_ = MakeButton("&Ok", "Command2", {20, 241, 54, 33}, this);
    command2_->setDefault(true);
    command3_ = MakeButton("&Cancel", "Command3", {82, 241, 54, 33}, this);

    setTabOrder(grab_, command1_);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
    grab_->setFocus();

    connect(command1_, &QPushButton::clicked, this, &ScreenCap::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &ScreenCap::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &ScreenCap::Command3_Click);
    connect(grab_, &PictureBox::Picked, colorLabel1_, &ColorSwatch::SetColor);
    connect(grab_, &PictureBox::Hovered, colorLabel2_, &ColorSwatch::SetColor);
}

ScreenCap::~ScreenCap() = default;

PackedColor ScreenCap::PickedColor() const { return colorLabel1_->Color(); }

PackedColor ScreenCap::HoveredColor() const { return colorLabel2_->Color(); }

void ScreenCap::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        platform::CentreOnScreen(*this);
    }
    QWidget::setVisible(visible);
}

void ScreenCap::HideBothAndSettle() {
    if (mainForm_ != nullptr) mainForm_->hide();
    hide();
    // On X11 a window leaves the screen only when the server has unmapped it, after hide()
    // returns; the copy waits for that (briefly), then lets the uncovered windows repaint.
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while ((StillOnScreen(mainForm_) || StillOnScreen(this)) && waited.elapsed() < kUnmapWaitMs) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void ScreenCap::Command1_Click() {
    // A click queued behind the one that started this capture arrives while the capture lets
    // pending events run: run then, it would copy the screen inside this copy.
    if (capturing_) return;
    const QScopedValueRollback<bool> capturing(capturing_, true);
    platform::ScreenGrab shot;
    {
        const ShowAgain showAgain(mainForm_, this);
        HideBothAndSettle();
        shot = screen_.GrabPrimaryScreen();
    }
    // Scaled once both windows are back: they stay hidden only for the copy itself, and nothing
    // repaints before this handler returns, so the old picture is never seen again.
    if (shot.status == platform::GrabStatus::Done && shot.image.isNull()) {
        shot.status = platform::GrabStatus::Failed;
    }
    switch (shot.status) {
        case platform::GrabStatus::Done:
            grab_->SetPicture(shot.image);
            break;
        case platform::GrabStatus::Unavailable:
            messages_.Show(kUnavailableMessage, platform::box_flags::kErrorOk, kTitle);
            break;
        case platform::GrabStatus::Failed:
            messages_.Show(kFailedMessage, platform::box_flags::kErrorOk, kTitle);
            break;
    }
}

void ScreenCap::Command2_Click() {
    if (accept_) accept_(colorLabel1_->Color());
    hide();
}

void ScreenCap::Command3_Click() { hide(); }

void ScreenCap::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            command2_->click();
            break;
        case Qt::Key_Escape:
            // "&Cancel" is not the cancel button: Esc does nothing here.
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace tintwright
