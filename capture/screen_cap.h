#pragma once
// The capture window: "Grab Screen" copies the whole primary screen, scaled with averaging, into
// the picture box; a click picks a color into ColorLabel1, moving the pointer shows one in
// ColorLabel2; Ok hands ColorLabel1's color to `accept` and hides the window; Cancel hides it.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "engine/color_slots.h"
#include "platform/message_box.h"
#include "platform/screen_source.h"

class QPushButton;

namespace tintwright {

class ColorSwatch;
class PictureBox;

class ScreenCap : public QWidget {
    Q_OBJECT
  public:
    // `mainForm` is hidden and shown again around each capture. `accept` runs on Ok with the
    // packed color of ColorLabel1 (the main window runs ScreenCapOk through its command guard).
    ScreenCap(QWidget* mainForm, platform::ScreenSource& screen, platform::MessageBox& messages,
              std::function<void(PackedColor)> accept);
    ~ScreenCap() override;

    // The handlers of "Grab Screen", "&Ok" and "&Cancel".
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    PackedColor PickedColor() const;   // ColorLabel1
    PackedColor HoveredColor() const;  // ColorLabel2
    PictureBox& Grab() const { return *grab_; }

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void HideBothAndSettle();

    QPointer<QWidget> mainForm_;
    platform::ScreenSource& screen_;
    platform::MessageBox& messages_;
    std::function<void(PackedColor)> accept_;
    PictureBox* grab_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    ColorSwatch* colorLabel1_;
    ColorSwatch* colorLabel2_;
    bool placed_ = false;
    bool capturing_ = false;  // a "Grab Screen" is under way
};

}  // namespace tintwright
