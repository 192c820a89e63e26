#pragma once
// A MainForm on scripted services, and short ways to reach its widgets by name.

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <string_view>

#include "main_window/main_form.h"
#include "tests/support/counting_bell.h"
#include "tests/support/scripted_color_dialog.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_screen_source.h"
#include "tests/support/scripted_window_order.h"

namespace tintwright::testing {

// Runs a hook while each box is open, so a test sees the window as the user sees it then.
class HookedMessageBox : public platform::ScriptedMessageBox {
  public:
    std::function<void()> onShow;

    platform::BoxAnswer Show(std::string_view text, platform::BoxKind kind,
                             std::string_view title) override {
        if (onShow) onShow();
        return ScriptedMessageBox::Show(text, kind, title);
    }
};

struct FormFixture {
    HookedMessageBox messages;
    platform::ScriptedWindowOrder windowOrder;
    platform::ScriptedColorDialog colorDialog;
    platform::ScriptedScreenSource screen;
    platform::CountingBell bell;
    MainForm form{{messages, windowOrder, colorDialog, screen, bell}};

    QLineEdit* Field(std::string_view name) const {
        return qobject_cast<QLineEdit*>(form.Control(name));
    }
    QAbstractButton* Button(std::string_view name) const {
        return qobject_cast<QAbstractButton*>(form.Control(name));
    }

    // Shows the window and waits until it has the focus, as a user's window would.
    bool ShowAndActivate();

    // Every panel field's text, TRGB(0) first, in the order of the form's field arrays.
    QStringList AllTexts() const;
    QStringList Texts(FieldArray array) const;
};

}  // namespace tintwright::testing
