#pragma once
// The capture window: "Grab Screen" copies the whole primary screen, scaled with averaging, into
// the picture box; a click picks a color into ColorLabel1, moving the pointer shows one in
// ColorLabel2; Ok hands ColorLabel1's color to `accept` and hides the window; Cancel hides it.

#include <QWidget>
#include <functional>

#include "engine/color_slots.h"
#include "platform/message_box.h"
#include "platform/screen_source.h"

namespace tintwright {

class ScreenCap : public QWidget {
    Q_OBJECT
public:
    // `mainForm` is hidden and shown again around each capture. `accept` runs on Ok with the
    // packed color of ColorLabel1 (the main window runs ScreenCapOk through its command guard).
    ScreenCap(QWidget* mainForm, platform::ScreenSource& screen, platform::MessageBox& messages,
              std::function<void(PackedColor)> accept);
    ~ScreenCap() override;

    // (the rest is the capture helper's to declare)
};

}  // namespace tintwright
