#pragma once
// The X server's refusals in a few words, as the capture message shows them.

#include <xcb/xcb.h>

#include <QString>

namespace tintwright::platform {

// The X error of a failed request: its code, and the core protocol's name for it.
QString XErrorText(const xcb_generic_error_t& error);

// "WHAT failed (the error)", or "(no answer)" where the server gave none; frees the error.
QString FailedBecause(const char* what, xcb_generic_error_t* error);

}  // namespace tintwright::platform
