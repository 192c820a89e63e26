#include "main_window/main_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "capture/screen_cap.h"
#include "main_window/caption_on_line_style.h"
#include "main_window/main_form_layout.h"
#include "main_window/panel_field.h"
#include "main_window/preview_swatch.h"
#include "main_window/whole_box_click.h"
#include "main_window/widget_form.h"
#include "main_window/wrapping_option.h"
#include "panels/about_texts.h"
#include "panels/capture_ok.h"
#include "panels/color_exchange.h"
#include "panels/command_guard.h"
#include "panels/pick_color.h"
#include "panels/start_up.h"
#include "platform/qt/qt_bring_forward.h"
#include "platform/qt/qt_fixed_size.h"
#include "platform/qt/qt_window_placement.h"
#include "window_units/placed_controls.h"
#include "window_units/twips.h"

namespace tintwright {

namespace {

constexpr std::string_view kCloseQuestion = "Are you sure?";
constexpr std::string_view kCloseTitle = "Exit";
// Closer than this and the letters of a caption run into each other.
constexpr int kTightestSpacingPercent = 85;
constexpr char kNoOnTopTip[] =
    "This desktop lets no program keep its window above the others, so Always on Top is not "
    "available here.";

// The controls wired by hand, found in the layout table when this compiles.
constexpr std::size_t kPreviewRow = RowOf("Picture1", ControlKind::Picture);
constexpr std::size_t kGrabRow = RowOf("CapButton", ControlKind::Button);
constexpr std::size_t kPickRow = RowOf("PickColor", ControlKind::Button);
constexpr std::size_t kOnTopRow = RowOf("OnTop", ControlKind::Check);
constexpr std::size_t kAboutRow = RowOf("Command2", ControlKind::Button);
constexpr std::size_t kExitRow = RowOf("Command1", ControlKind::Button);
constexpr std::size_t kContrastRow = RowOf("Label22", ControlKind::Label);
// By OptionGroup, then element.
constexpr std::array<std::array<std::size_t, 2>, 2> kOptionRows = {{
    {RowOf("NumberStyle(0)", ControlKind::Option), RowOf("NumberStyle(1)", ControlKind::Option)},
    {RowOf("ColorOption(0)", ControlKind::Option), RowOf("ColorOption(1)", ControlKind::Option)},
}};

// The widget each kind is made as (MakeControl), so a row of that kind holds one.
template <typename Widget>
Widget* Made(const std::vector<QWidget*>& built, std::size_t row) {
    return static_cast<Widget*>(built[row]);
}

QWidget* MakeControl(const ControlEntry& entry, QWidget* parent) {
    const QString caption = QString::fromUtf8(entry.caption);
    switch (entry.kind) {
        case ControlKind::Frame:
            return NewFrame(caption, parent);
        case ControlKind::TextBox: {
            auto* field = new PanelField(parent);
            field->setText(caption);
            return field;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(caption, parent);
            // No button of the window is the default one: Enter presses nothing.
            button->setAutoDefault(false);
            button->setDefault(false);
            return button;
        }
        case ControlKind::Label:
            return new QLabel(caption, parent);
        case ControlKind::Picture:
            return new PreviewSwatch(parent);
        case ControlKind::Option:
            return new WrappingOption(caption, parent);
        case ControlKind::Check:
            return new WholeBoxClick<QCheckBox>(caption, parent);
    }
    return nullptr;
}

// Labels size themselves to their caption. This face runs wider than the one the window was
// drawn up for, so a caption that would pass its frame's edge has its letters set closer until
// it fits: the same face at the same size, so no other font has to be loaded for it.
void FitLabel(QWidget& label) {
    label.adjustSize();
    const int room = label.parentWidget()->contentsRect().right() - label.x();
    if (label.width() <= room) return;
    QFont face = label.font();
    for (int spacing = 100; label.width() > room && spacing > kTightestSpacingPercent;) {
        // The advances shrink in proportion, so one step lands close to the fit.
        spacing = std::max(kTightestSpacingPercent, spacing * room / label.width());
        face.setLetterSpacing(QFont::PercentageSpacing, spacing);
        label.setFont(face);
        label.adjustSize();
    }
}

}  // namespace

MainForm::MainForm(MainFormServices services) : services_(services) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    platform::KeepFixedSize(
        *this, QSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)));
    QFont face = font();
    face.setPixelSize(kLayoutFontPixels);
    setFont(face);
    BuildControls();
    WireEvents();
    if (services_.windowOrder.Support() == platform::TopmostSupport::NotOffered) {
        onTopBox_->setEnabled(false);
        onTopBox_->setToolTip(QString::fromUtf8(kNoOnTopTip));
    }

    setWindowTitle(QString::fromStdString(StartCaption()));
    customColors_ = GrayRampCustomColors();
    LoadColors(Colors());

    platform::CentreOnScreen(*this);
}

MainForm::~MainForm() { delete capture_.data(); }

void MainForm::BuildControls() {
    std::vector<QWidget*> built;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (std::size_t row = 0; row < kMainFormControls.size(); ++row) {
        const ControlEntry& entry = kMainFormControls[row];
        const std::size_t container = kContainerRows[row];
        QWidget* control = MakeControl(entry, container == kNoContainer ? this : built[container]);
        built.push_back(control);
        PlaceAsRow(*control, entry);
        if (row == kContrastRow) {
            // The contrast line keeps its whole width for the texts the refresh gives it.
            Made<QLabel>(built, row)->setTextFormat(Qt::PlainText);
        } else if (entry.kind == ControlKind::Label) {
            FitLabel(*control);
        }
        if (control->focusPolicy() != Qt::NoFocus) {
            tabStops.emplace_back(entry.tab, control);
        }
    }
    ChainTabStops(std::move(tabStops));

    WidgetForm::Fields fields{};
    for (std::size_t p = 0; p < kPanelCount; ++p) {
        const FieldArray array = kPanels[p].array;
        for (int i = 0; i < FieldCount(array); ++i) {
            fields[static_cast<std::size_t>(FieldPosition(array, i))] =
                Made<QLineEdit>(built, kPanelRows[p].fields[static_cast<std::size_t>(i)]);
        }
        translateButtons_[p] = Made<QPushButton>(built, kPanelRows[p].translate);
    }
    for (std::size_t group = 0; group < 2; ++group) {
        for (std::size_t i = 0; i < 2; ++i) {
            options_[group][i] = Made<QRadioButton>(built, kOptionRows[group][i]);
        }
        options_[group][0]->setChecked(true);
    }
    grabButton_ = Made<QPushButton>(built, kGrabRow);
    pickButton_ = Made<QPushButton>(built, kPickRow);
    onTopBox_ = Made<QCheckBox>(built, kOnTopRow);
    aboutButton_ = Made<QPushButton>(built, kAboutRow);
    exitButton_ = Made<QPushButton>(built, kExitRow);
    preview_ = Made<PreviewSwatch>(built, kPreviewRow);
    form_ = std::make_unique<WidgetForm>(fields, options_, *preview_,
                                         *Made<QLabel>(built, kContrastRow));
}

void MainForm::WireEvents() {
    for (std::size_t p = 0; p < kPanelCount; ++p) {
        const FieldArray panel = kPanels[p].array;
        connect(translateButtons_[p], &QAbstractButton::clicked, this,
                [this, panel] { GuardedTranslate(Colors(), services_.messages, panel); });
    }
    for (const OptionGroup group : {OptionGroup::NumberStyle, OptionGroup::ColorOption}) {
        for (int i = 0; i < 2; ++i) {
            connect(options_[static_cast<std::size_t>(group)][static_cast<std::size_t>(i)],
                    &QAbstractButton::clicked, this,
                    [this, group, i] { OptionGroup_Click(group, i); });
        }
    }
    connect(grabButton_, &QAbstractButton::clicked, this, [this] { CapButton_Click(); });
    connect(pickButton_, &QAbstractButton::clicked, this, [this] {
        RunGuarded(Colors(), services_.messages, [this](ColorState colors) {
            PickColor_Click(colors, customColors_, services_.colorDialog, services_.messages);
        });
    });
    // A color dragged out of the preview or copied is the active slot's; one dropped or pasted
    // reaches the panels as Pick's does: guarded, through the RGB texts and the refresh. A paste
    // that holds no color changes nothing and rings the bell.
    preview_->SetOfferedColor([this] { return OfferedColor(Colors()); });
    preview_->SetOfferedText([this] { return OfferedCssText(Colors(), copyForm_); });
    preview_->SetMenu([this] { return PreviewMenu(); });
    connect(preview_, &PreviewSwatch::ColorTaken, this, [this](SrgbColor color) {
        RunGuarded(Colors(), services_.messages,
                   [color](ColorState colors) { TakeCssColor(colors, color); });
    });
    connect(preview_, &PreviewSwatch::PasteRefused, this, [this] { services_.bell.Ring(); });
    connect(onTopBox_, &QAbstractButton::clicked, this,
            [this](bool checked) { OnTop_Click(checked); });
    connect(aboutButton_, &QAbstractButton::clicked, this, [this] { About_Click(); });
    connect(exitButton_, &QAbstractButton::clicked, this, [this] { Exit_Click(); });

    // About is the window's cancel button: Esc anywhere in the window clicks it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, aboutButton_, &QAbstractButton::click);
    WirePickFromScreen();
}

QWidget* MainForm::Control(std::string_view name) const {
    return findChild<QWidget*>(QString::fromUtf8(name));
}

ColorState MainForm::Colors() { return {*form_, slots_}; }

PanelForm& MainForm::HandlersFormSeam() { return *form_; }

void MainForm::OptionGroup_Click(OptionGroup group, int index) {
    int& handled = handledSelection_[static_cast<std::size_t>(group)];
    if (index == handled) {
        return;
    }
    GuardedOptionClick(Colors(), services_.messages, group, index);
    // A refused switch has put the selection back.
    handled = form_->Selected(group, 1) ? 1 : 0;
}

void MainForm::CapButton_Click() {
    if (capture_.isNull()) {
        // Its Ok hands over the picked color, which reaches the panels as Pick's does: guarded,
        // through the RGB texts and the refresh.
        capture_ = new ScreenCap(this, services_.screen, services_.messages, [this](PackedColor c) {
            RunGuarded(Colors(), services_.messages,
                       [c](ColorState colors) { ScreenCap_Ok(colors, c); });
        });
    }
    platform::BringForward(*capture_);
}

PreviewSwatch::MenuGroups MainForm::PreviewMenu() {
    // Top to bottom, a line between one row's entries and the next's.
    using Row = std::vector<PreviewSwatch::MenuEntry> (MainForm::*)();
    static constexpr std::array<Row, 2> kRows = {&MainForm::CopyAsEntries, &MainForm::PickEntries};
    PreviewSwatch::MenuGroups groups;
    for (const Row row : kRows) groups.push_back((this->*row)());
    return groups;
}

std::vector<PreviewSwatch::MenuEntry> MainForm::CopyAsEntries() {
    std::vector<PreviewSwatch::MenuEntry> entries;
    for (const CssForm form : kCssForms) {
        std::string text = OfferedCssText(Colors(), form);
        entries.push_back({"Copy as " + text, [this, form, text] {
                               copyForm_ = form;
                               PreviewSwatch::CopyText(text);
                           }});
    }
    return entries;
}

void MainForm::OnTop_Click(bool checked) { services_.windowOrder.SetTopmost(*this, checked); }

void MainForm::About_Click() {
    // The caption changes first, so it is already the new one while the box is open.
    setWindowTitle(QString::fromStdString(ToggledCaption(windowTitle().toStdString())));
    services_.messages.Show(AboutText(), platform::BoxKind::InformationOk, kAboutTitle);
}

void MainForm::Exit_Click() {
    CloseCaptureWindow();
    close();
}

void MainForm::closeEvent(QCloseEvent* event) {
    const platform::BoxAnswer answer =
        services_.messages.Show(kCloseQuestion, platform::BoxKind::QuestionYesNo, kCloseTitle);
    if (answer != platform::BoxAnswer::Yes) {
        event->ignore();
        return;
    }
    CloseCaptureWindow();
    event->accept();
}

void MainForm::CloseCaptureWindow() {
    // Its picture goes with it: the next "Grab..." makes a fresh window.
    if (!capture_.isNull()) capture_->CancelGrab();
    delete capture_.data();
}

}  // namespace tintwright
