#include "capture/grab_messages.h"

namespace tintwright {
namespace {

constexpr char kUnavailableMessage[] =
    "This session does not allow reading the screen, so nothing was captured.";
constexpr char kFailedMessage[] = "The screen could not be copied, so nothing was captured.";
constexpr char kFailedBecauseMessage[] =
    "The screen could not be copied (%1), so nothing was captured.";
constexpr char kCancelledMessage[] =
    "The screen copy was declined on the desktop, so nothing was captured.";
constexpr char kNoScreenCopyMessage[] =
    "This desktop offers no screen copy, so nothing was captured. Installing the desktop portal "
    "and its backend for this desktop makes \"Grab Screen\" work.";
constexpr char kTooLargeReason[] = "a desktop of %1 x %2 pixels is too large to hold";
constexpr char kNoAnswerMessage[] =
    "The desktop did not answer the request for a screen copy, so nothing was captured.";

}  // namespace

QString GrabFailureText(const platform::ScreenGrab& shot) {
    switch (shot.status) {
        case platform::GrabStatus::Done:
        case platform::GrabStatus::Failed:
            if (shot.reason.isEmpty()) return QString::fromUtf8(kFailedMessage);
            return QString::fromUtf8(kFailedBecauseMessage).arg(shot.reason);
        case platform::GrabStatus::Unavailable:
            return QString::fromUtf8(kUnavailableMessage);
        case platform::GrabStatus::Cancelled:
            return QString::fromUtf8(kCancelledMessage);
        case platform::GrabStatus::NoScreenCopy:
            return QString::fromUtf8(kNoScreenCopyMessage);
        case platform::GrabStatus::NoAnswer:
            return QString::fromUtf8(kNoAnswerMessage);
    }
    return QString::fromUtf8(kFailedMessage);
}

QString TooLargeReason(QSize size) {
    return QString::fromUtf8(kTooLargeReason).arg(size.width()).arg(size.height());
}

}  // namespace tintwright
