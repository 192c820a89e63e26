#include "platform/x11/x_error.h"

#include <array>
#include <cstdlib>

namespace tintwright::platform {
namespace {

// The core protocol's errors by code, from 1.
constexpr std::array<const char*, 17> kCoreErrors = {
    "BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",          "BadCursor",
    "BadFont",    "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",         "BadColormap",
    "BadGC",      "BadIDChoice", "BadName",     "BadLength", "BadImplementation"};

}  // namespace

QString XErrorText(const xcb_generic_error_t& error) {
    const int code = error.error_code;
    if (code >= 1 && code <= static_cast<int>(kCoreErrors.size())) {
        return QStringLiteral("X error %1, %2").arg(code).arg(QLatin1String(kCoreErrors[code - 1]));
    }
    return QStringLiteral("X error %1").arg(code);
}

QString FailedBecause(const char* what, xcb_generic_error_t* error) {
    const QString because = error != nullptr ? XErrorText(*error) : QStringLiteral("no answer");
    std::free(error);
    return QStringLiteral("%1 failed (%2)").arg(QLatin1String(what), because);
}

}  // namespace tintwright::platform
