#pragma once
// A modal message box: a text, flags for the icon and buttons, a title; gives the button pressed.
// The window program shows it with Qt; tests answer it ahead with a scripted one; the
// command-line front end turns it into a message on standard error.

#include <string_view>

namespace tintwright::platform {

namespace box_flags {
inline constexpr int kErrorOk = 16;        // error icon, OK
inline constexpr int kQuestionYesNo = 36;  // question icon, Yes and No, Yes the default
inline constexpr int kInformationOk = 64;  // information icon, OK
}  // namespace box_flags

namespace box_result {
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace box_result

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual int Show(std::string_view text, int flags, std::string_view title) = 0;
};

}  // namespace tintwright::platform
