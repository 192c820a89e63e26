#include "capture/screen_cap.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

#include "capture/color_swatch.h"
#include "capture/grab_messages.h"
#include "capture/picture_box.h"
#include "capture/screen_cap_layout.h"
#include "platform/qt/qt_fixed_size.h"
#include "platform/qt/qt_window_placement.h"
#include "platform/window_frame.h"
#include "window_units/placed_controls.h"
#include "window_units/twips.h"

namespace tintwright {
namespace {

constexpr char kTitle[] = "Screen Capture";
constexpr std::size_t kGrabRow = RowOf(kScreenCapControls, "Grab", ControlKind::Picture);
constexpr std::size_t kGrabScreenRow = RowOf(kScreenCapControls, "Command1", ControlKind::Button);
constexpr std::size_t kHintRow = RowOf(kScreenCapControls, "Label1", ControlKind::Label);
constexpr std::size_t kPickedRow = RowOf(kScreenCapControls, "ColorLabel1", ControlKind::Label);
constexpr std::size_t kHoverRow = RowOf(kScreenCapControls, "ColorLabel2", ControlKind::Label);
constexpr std::size_t kOkRow = RowOf(kScreenCapControls, "Command2", ControlKind::Button);
constexpr std::size_t kCancelRow = RowOf(kScreenCapControls, "Command3", ControlKind::Button);

// Named and placed as its row says.
template <typename Widget>
Widget* Placed(Widget* widget, std::size_t row) {
    PlaceAsRow(*widget, kScreenCapControls[row]);
    return widget;
}

QPushButton* MakeButton(std::size_t row, QWidget* parent) {
    auto* button =
        Placed(new QPushButton(QString::fromUtf8(kScreenCapControls[row].caption), parent), row);
    // Enter presses the button that has the focus, as in a dialog; elsewhere it presses "&Ok".
    button->setAutoDefault(true);
    return button;
}

// The controls that take the focus, in the order of their tab numbers.
void FollowFocusOrder(QWidget& window) {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const ControlEntry& entry : kScreenCapControls) {
        if (entry.tab == screen_cap_rows::kNoFocus) continue;
        stops.emplace_back(entry.tab, window.findChild<QWidget*>(QString::fromUtf8(entry.name)));
    }
    ChainTabStops(std::move(stops));
}

}  // namespace

ScreenCap::ScreenCap(QWidget* mainForm, platform::ScreenSource& screen,
                     platform::MessageBox& messages, std::function<void(PackedColor)> accept)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainForm_(mainForm),
      screen_(screen),
      messages_(messages),
      accept_(std::move(accept)) {
    setObjectName(QStringLiteral("ScreenCap"));
    setWindowTitle(QString::fromLatin1(kTitle));
    platform::KeepFixedSize(
        *this, QSize(TwipsToPixels(kScreenCapWidthTwips), TwipsToPixels(kScreenCapHeightTwips)));
    QFont face = font();
    face.setPixelSize(kLayoutFontPixels);
    setFont(face);

    grab_ = Placed(new PictureBox(PlaceOf(kScreenCapControls[kGrabRow]).size(), this), kGrabRow);
    grabScreenButton_ = MakeButton(kGrabScreenRow, this);

    auto* hint =
        Placed(new QLabel(QString::fromUtf8(kScreenCapControls[kHintRow].caption), this), kHintRow);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pickedSwatch_ = Placed(new ColorSwatch(this), kPickedRow);
    pickedSwatch_->LetColorBeDragged();
    hoverSwatch_ = Placed(new ColorSwatch(this), kHoverRow);

    okButton_ = MakeButton(kOkRow, this);
    okButton_->setDefault(true);
    cancelButton_ = MakeButton(kCancelRow, this);

    FollowFocusOrder(*this);

    connect(grabScreenButton_, &QPushButton::clicked, this, &ScreenCap::GrabScreenClicked);
    connect(okButton_, &QPushButton::clicked, this, &ScreenCap::OkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &ScreenCap::CancelClicked);
    connect(grab_, &PictureBox::Picked, pickedSwatch_, &ColorSwatch::SetColor);
    connect(grab_, &PictureBox::Hovered, hoverSwatch_, &ColorSwatch::SetColor);
}

ScreenCap::~ScreenCap() {
    // Gone with a copy pending (the program ending): the request goes with the window.
    if (capturing_) screen_.Cancel();
}

void ScreenCap::CancelGrab() {
    if (!capturing_) return;
    capturing_ = false;
    screen_.Cancel();
    if (mainForm_ != nullptr) mainForm_->show();
}

PackedColor ScreenCap::PickedColor() const { return pickedSwatch_->Color(); }

PackedColor ScreenCap::HoveredColor() const { return hoverSwatch_->Color(); }

void ScreenCap::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        platform::CentreOnScreen(*this);
    }
    if (visible) platform::FrameWithTitleOnly(*this);
    QWidget::setVisible(visible);
}

void ScreenCap::GrabScreenClicked() {
    // A click queued behind the one that started this capture can arrive while the source lets
    // pending events run, or while the desktop answers: it would copy inside this copy.
    if (capturing_) return;
    capturing_ = true;
    if (mainForm_ != nullptr) mainForm_->hide();
    hide();
    // The source waits for the window system to take both off the screen before it copies.
    const std::array<const QWidget*, 2> hidden = {mainForm_.data(), this};
    const QPointer<ScreenCap> self(this);
    screen_.Grab(hidden, [self](platform::ScreenGrab shot) {
        if (self != nullptr) self->GrabArrived(std::move(shot));
    });
}

void ScreenCap::GrabArrived(platform::ScreenGrab shot) {
    capturing_ = false;
    ShowBothAgain();
    // Kept and scaled once both windows are back: nothing repaints before this returns, so the
    // old picture is never seen again.
    if (shot.status == platform::GrabStatus::Done && !shot.image.isNull()) {
        const QSize size = shot.image.size();
        if (grab_->SetPicture(std::move(shot.image))) {
            // The picture's keys work at once, for one who clicked "Grab Screen" too.
            grab_->setFocus(Qt::OtherFocusReason);
            return;
        }
        shot.reason = TooLargeReason(size);
    }
    messages_.Show(GrabFailureText(shot).toStdString(), platform::BoxKind::ErrorOk, kTitle);
}

// The main window first, so that the capture window ends up in front of it.
void ScreenCap::ShowBothAgain() {
    if (mainForm_ != nullptr) mainForm_->show();
    show();
    activateWindow();
}

void ScreenCap::OkClicked() {
    if (accept_) accept_(pickedSwatch_->Color());
    hide();
}

void ScreenCap::CancelClicked() { hide(); }

void ScreenCap::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            okButton_->click();
            break;
        case Qt::Key_Escape:
            // "&Cancel" is not the cancel button: Esc does nothing here.
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace tintwright
