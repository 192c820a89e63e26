#include "main_window/qt/main_form.h"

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

#include "capture/capture_ok.h"
#include "capture/screen_cap.h"
#include "main_window/pick_color.h"
#include "main_window/qt/about_texts.h"
#include "main_window/qt/main_form_layout.h"
#include "main_window/qt/panel_field.h"
#include "main_window/qt/preview_swatch.h"
#include "main_window/qt/twips.h"
#include "main_window/qt/widget_form.h"
#include "main_window/qt/wrapping_option.h"
#include "main_window/start_up.h"
#include "platform/qt_bring_forward.h"
#include "platform/qt_window_placement.h"

namespace tintwright {

namespace {

constexpr std::string_view kCloseQuestion = "Are you sure?";
constexpr std::string_view kCloseTitle = "Exit";
constexpr int kSmallestFontPixels = 8;

struct ArrayName {
    FieldArray array;
    const char* name;
};
constexpr std::array<ArrayName, kFieldArrayCount> kArrayNames = {{
    {FieldArray::TRGB, "TRGB"},
    {FieldArray::THSV, "THSV"},
    {FieldArray::TCMY, "TCMY"},
    {FieldArray::TCMYK, "TCMYK"},
    {FieldArray::TYIQ, "TYIQ"},
    {FieldArray::TYUV, "TYUV"},
    {FieldArray::THTML, "THTML"},
}};

struct TranslateButton {
    const char* name;
    PanelCommand command;
};
constexpr std::array<TranslateButton, 6> kTranslateButtons = {{
    {"ComputeHSV", PanelCommand::ComputeHSV},
    {"ComputeCMY", PanelCommand::ComputeCMY},
    {"ComputeCMYK", PanelCommand::ComputeCMYK},
    {"ComputeYIQ", PanelCommand::ComputeYIQ},
    {"ComputeYUV", PanelCommand::ComputeYUV},
    {"ComputeHTML", PanelCommand::ComputeHTML},
}};

QString ElementName(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* MakeControl(const ControlEntry& entry, QWidget* parent) {
    const QString caption = FromView(entry.caption);
    switch (entry.kind) {
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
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
            return new QCheckBox(caption, parent);
    }
    return nullptr;
}

// Labels size themselves to their caption. This face runs wider than the one the window was
// drawn up for, so a caption that would pass its frame's edge is set a pixel smaller at a time.
void FitLabel(QWidget& label) {
    label.adjustSize();
    const int room = label.parentWidget()->contentsRect().right() - label.x();
    QFont face = label.font();
    while (label.width() > room && face.pixelSize() > kSmallestFontPixels) {
        face.setPixelSize(face.pixelSize() - 1);
        label.setFont(face);
        label.adjustSize();
    }
}

}  // namespace

MainForm::MainForm(MainFormServices services) : services_(services) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));
    QFont face = font();
    face.setPixelSize(kLayoutFontPixels);
    setFont(face);
    BuildControls();
    WireEvents();

    setWindowTitle(QString::fromStdString(StartCaption()));
    customColors_ = GrayRampCustomColors();
    LoadColors(*form_, slots_);

    platform::CentreOnScreen(*this);
}

MainForm::~MainForm() { delete capture_.data(); }

void MainForm::BuildControls() {
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlEntry& entry : MainFormControls()) {
        QWidget* parent = entry.container.empty() ? this : Control(entry.container);
        QWidget* control = MakeControl(entry, parent);
        control->setObjectName(FromView(entry.name));
        control->setGeometry(Pixels(entry.left), Pixels(entry.top), Pixels(entry.width),
                             Pixels(entry.height));
        if (entry.kind == ControlKind::Label) {
            FitLabel(*control);
        }
        if (!entry.accessibleName.empty()) {
            control->setAccessibleName(FromView(entry.accessibleName));
        }
        if (control->focusPolicy() != Qt::NoFocus) {
            tabStops.emplace_back(entry.tab, control);
        }
    }
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
    // The first tab stop has the focus when the window first becomes active.
    tabStops.front().second->setFocus();

    WidgetForm::Fields fields{};
    for (const ArrayName& entry : kArrayNames) {
        for (int i = 0; i < FieldCount(entry.array); ++i) {
            fields[static_cast<std::size_t>(FieldPosition(entry.array, i))] =
                findChild<QLineEdit*>(ElementName(entry.name, i));
        }
    }
    WidgetForm::Options options{};
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        options[static_cast<std::size_t>(OptionGroup::NumberStyle)][at] =
            findChild<QRadioButton*>(ElementName("NumberStyle", i));
        options[static_cast<std::size_t>(OptionGroup::ColorOption)][at] =
            findChild<QRadioButton*>(ElementName("ColorOption", i));
    }
    options[static_cast<std::size_t>(OptionGroup::NumberStyle)][0]->setChecked(true);
    options[static_cast<std::size_t>(OptionGroup::ColorOption)][0]->setChecked(true);
    swatch_ = findChild<PreviewSwatch*>(QStringLiteral("Picture1"));
    form_ = std::make_unique<WidgetForm>(fields, options, *swatch_);
}

void MainForm::WireEvents() {
    auto button = [this](const char* name) {
        return findChild<QAbstractButton*>(QLatin1String(name));
    };
    connect(button("ComputeRGB"), &QAbstractButton::clicked, this, [this] { ComputeRGB_Click(); });
    for (const TranslateButton& entry : kTranslateButtons) {
        const PanelCommand command = entry.command;
        connect(button(entry.name), &QAbstractButton::clicked, this,
                [this, command] { RunPanelCommand(*form_, slots_, services_.messages, command); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(findChild<QRadioButton*>(ElementName("NumberStyle", i)), &QAbstractButton::clicked,
                this, [this, i] { OnOptionClicked(OptionGroup::NumberStyle, i); });
        connect(findChild<QRadioButton*>(ElementName("ColorOption", i)), &QAbstractButton::clicked,
                this, [this, i] { OnOptionClicked(OptionGroup::ColorOption, i); });
    }
    connect(button("CapButton"), &QAbstractButton::clicked, this, [this] { CapButton_Click(); });
    connect(button("PickColor"), &QAbstractButton::clicked, this, [this] { PickColor_Click(); });
    connect(button("OnTop"), &QAbstractButton::clicked, this,
            [this](bool checked) { OnTop_Click(checked); });
    QAbstractButton* about = button("Command2");
    connect(about, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
    connect(button("Command1"), &QAbstractButton::clicked, this, [this] { Command1_Click(); });

    // About is the window's cancel button: Esc anywhere in the window clicks it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, about, &QAbstractButton::click);
}

QWidget* MainForm::Control(std::string_view name) const {
    return findChild<QWidget*>(FromView(name));
}

PanelForm& MainForm::Panels() { return *form_; }

const PanelForm& MainForm::Panels() const { return *form_; }

void MainForm::ComputeRGB_Click() {
    RunPanelCommand(*form_, slots_, services_.messages, PanelCommand::ComputeRGB);
}

void MainForm::OnOptionClicked(OptionGroup group, int index) {
    int& handled = handledSelection_[static_cast<std::size_t>(group)];
    if (index == handled) {
        return;
    }
    RunOptionClick(*form_, slots_, services_.messages, group, index);
    // A refused switch has put the selection back.
    handled = form_->Selected(group, 1) ? 1 : 0;
}

void MainForm::CapButton_Click() {
    if (capture_.isNull()) {
        capture_ = new ScreenCap(this, services_.screen, services_.messages, [this](PackedColor c) {
            RunCommand(
                *form_, slots_, services_.messages,
                [c](PanelForm& panels, ColorSlots& colors) { ScreenCapOk(panels, colors, c); });
        });
    }
    platform::BringForward(*capture_);
}

void MainForm::PickColor_Click() {
    RunCommand(*form_, slots_, services_.messages, [this](PanelForm& panels, ColorSlots& colors) {
        tintwright::PickColor_Click(panels, colors, customColors_, services_.colorDialog);
    });
}

void MainForm::OnTop_Click(bool checked) { services_.windowOrder.SetTopmost(*this, checked); }

void MainForm::Command2_Click() {
    // The caption changes first, so it is already the new one while the box is open.
    setWindowTitle(QString::fromStdString(ToggledCaption(windowTitle().toStdString())));
    services_.messages.Show(AboutText(), platform::box_flags::kInformationOk, kAboutTitle);
}

void MainForm::Command1_Click() {
    CloseCaptureWindow();
    close();
}

void MainForm::closeEvent(QCloseEvent* event) {
    const int answer =
        services_.messages.Show(kCloseQuestion, platform::box_flags::kQuestionYesNo, kCloseTitle);
    if (answer != platform::box_result::kYes) {
        event->ignore();
        return;
    }
    CloseCaptureWindow();
    event->accept();
}

void MainForm::CloseCaptureWindow() {
    // Its picture goes with it: the next "Grab..." makes a fresh window.
    delete capture_.data();
}

}  // namespace tintwright
