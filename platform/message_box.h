#pragma once
// A modal message box: a text, its kind (icon and buttons), a title; gives the button pressed.
// The window program shows it with Qt; tests answer it ahead with a scripted one; the
// command-line front end turns it into a message on standard error.

#include <string_view>

namespace tintwright::platform {

enum class BoxKind {
    ErrorOk,        // error icon, OK
    QuestionYesNo,  // question icon, Yes and No, Yes the default
    InformationOk,  // information icon, OK
};

enum class BoxAnswer { Ok, Yes, No };

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual BoxAnswer Show(std::string_view text, BoxKind kind, std::string_view title) = 0;
};

}  // namespace tintwright::platform
