#pragma once
// Text from outside the program (what a portal answers: its reasons, the URIs it names) quoted in
// a message the user reads, as engine/outside_text.h quotes UTF-8 text. Its length is the
// sender's choice, and a message box lays out every character it is given: a message quotes at
// most kQuotedLimit characters of it, then "...".

#include <QString>
#include <QStringView>

#include "engine/outside_text.h"

namespace tintwright::platform {

// The engine's limit, in Qt's size type: enough for any file name or reason a desktop sends in
// earnest.
inline constexpr qsizetype kQuotedLimit = static_cast<qsizetype>(tintwright::kQuotedLimit);

// `text` whole when it has at most kQuotedLimit characters (code points: a pair of UTF-16
// surrogates is one), else its first kQuotedLimit followed by "...".
QString QuotedFromOutside(QStringView text);

}  // namespace tintwright::platform
