#pragma once
// The program as a user runs it, for the end-to-end tests: the main window with the program's own
// window order, color dialog and this session's screen source, and a message box the test reads
// and answers (Yes to the closing question at the end).

#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "main_window/main_form.h"
#include "platform/qt/qt_bell.h"
#include "platform/qt/qt_color_dialog.h"
#include "platform/qt/qt_window_order.h"
#include "platform/session/session_screen_source.h"
#include "tests/support/scripted_message_box.h"

namespace tintwright::testing {

class Program {
  public:
    Program()
        : screen_(platform::ScreenSourceOfThisSession()),
          form_({messages_, windowOrder_, colorDialog_, *screen_, bell_}) {}
    ~Program() { messages_.SetNextAnswer(platform::BoxAnswer::Yes); }

    MainForm& form() { return form_; }
    const platform::ScriptedMessageBox& messages() const { return messages_; }

  private:
    platform::ScriptedMessageBox messages_;
    platform::QtWindowOrder windowOrder_;
    platform::QtColorDialog colorDialog_{qgetenv("XDG_RUNTIME_DIR").toStdString()};
    std::unique_ptr<platform::ScreenSource> screen_;
    platform::QtBell bell_;
    MainForm form_;
};

// The RGB fields' texts.
inline QStringList Fields(const MainForm& form) {
    QStringList rgb;
    for (const char* name : {"TRGB(0)", "TRGB(1)", "TRGB(2)"}) {
        rgb << qobject_cast<QLineEdit*>(form.Control(name))->text();
    }
    return rgb;
}

}  // namespace tintwright::testing
