#pragma once
// The main window: the model panels, the preview swatch, the numeric style and color slot
// choices, Always on Top, About and Exit. Every color command runs the Qt-free handlers on the
// window's widgets through the command guard, so the window behaves exactly as the headless
// form does. Its services come from outside: the program passes the Qt ones, tests scripted ones.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "capture/desktop_pick.h"
#include "capture/screen_cap.h"
#include "engine/color_slots.h"
#include "engine/css_forms.h"
#include "main_window/preview_swatch.h"
#include "panels/color_state.h"
#include "panels/panel_table.h"
#include "platform/bell.h"
#include "platform/color_dialog.h"
#include "platform/message_box.h"
#include "platform/screen_source.h"
#include "platform/window_order.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace tintwright {

class WidgetForm;

struct MainFormServices {
    platform::MessageBox& messages;
    platform::WindowOrder& windowOrder;
    platform::ColorDialog& colorDialog;
    platform::ScreenSource& screen;
    platform::Bell& bell;  // a paste that holds no color rings it
};

class MainForm : public QWidget {
    Q_OBJECT
  public:
    // Builds the window and runs its start-up: caption, slots, custom colors, every panel and
    // the preview filled from black, and a place in the middle of the screen. Not yet shown.
    explicit MainForm(MainFormServices services);
    ~MainForm() override;

    // The control named as in the window's table ("TRGB(0)", "Command2", ...), or null.
    QWidget* Control(std::string_view name) const;

    // A seam for the tests alone: the form the handlers write through, so that a test can write
    // a field or move a selection as a handler does and see that no handler runs.
    PanelForm& HandlersFormSeam();
    const ColorSlots& Slots() const { return slots_; }
    const platform::CustomColors& CustomColorArray() const { return customColors_; }
    // The capture window while it exists (shown or hidden), else null.
    ScreenCap* CaptureWindow() const { return capture_.data(); }

    // Ctrl+Shift+G: this window and the capture window hide as "Grab Screen" hides them, the
    // desktop is frozen for one pick, and a pixel taken goes into the active slot as the capture
    // window's Ok takes its color; a cancel changes nothing. Both windows come back either way.
    // Nothing while a pick is under way.
    void PickFromScreen();

  protected:
    // The closing confirmation, whenever the window is about to close.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void WireEvents();
    ColorState Colors();  // the widgets seen as a form, and the slots

    // The window's own handlers, named as its other handlers are, after the control and event;
    // a control whose name says nothing (Command1, Command2) gives its handler what it does.
    // The Click of either element of NumberStyle or ColorOption: the group's switch, guarded,
    // when the click has moved the selection.
    void OptionGroup_Click(OptionGroup group, int index);
    void CapButton_Click();  // "Grab...": shows the capture window, made at its first use
    void OnTop_Click(bool checked);
    void About_Click();  // Command2
    void Exit_Click();   // Command1
    void CloseCaptureWindow();
    // The preview's context menu, one group of entries a row of its table (main_form.cpp).
    PreviewSwatch::MenuGroups PreviewMenu();
    // A "Copy as" entry for each CSS form, showing the text it copies; the one chosen becomes
    // the form Ctrl+Shift+C copies.
    std::vector<PreviewSwatch::MenuEntry> CopyAsEntries();
    // The pick from the frozen desktop, as Ctrl+Shift+G starts it.
    std::vector<PreviewSwatch::MenuEntry> PickEntries();
    void WirePickFromScreen();
    void PickEnded(const PickOutcome& outcome, bool captureShown);

    MainFormServices services_;
    ColorSlots slots_{};
    platform::CustomColors customColors_{};
    std::unique_ptr<WidgetForm> form_;
    // The controls wired by hand, kept as they are made; their object names are in the layout.
    std::array<QPushButton*, kPanelCount> translateButtons_{};  // by panel: ComputeRGB ...
    std::array<std::array<QRadioButton*, 2>, 2> options_{};     // by OptionGroup, then element
    QPushButton* grabButton_ = nullptr;                         // CapButton
    QPushButton* pickButton_ = nullptr;                         // PickColor
    QCheckBox* onTopBox_ = nullptr;                             // OnTop
    QPushButton* aboutButton_ = nullptr;                        // Command2
    QPushButton* exitButton_ = nullptr;                         // Command1
    PreviewSwatch* preview_ = nullptr;                          // Picture1
    // The selection each option group's handler last saw: a click on the element already
    // selected is no change and runs nothing.
    std::array<int, 2> handledSelection_{0, 0};
    // The form Ctrl+Shift+C copies on the preview: the one last chosen in its menu, for the run.
    CssForm copyForm_ = CssForm::Hex;
    // No parent: the capture window is a top-level window of its own.
    QPointer<ScreenCap> capture_;
    DesktopPick* pick_ = nullptr;  // a child while a pick from the screen is under way
};

}  // namespace tintwright
