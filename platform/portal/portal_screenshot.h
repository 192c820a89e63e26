#pragma once
// One copy of the whole desktop, as the desktop composes it, through the desktop portal's
// Screenshot request: the way to read the screen where a program may not read it itself
// (Wayland). The desktop may ask its user first, so the answer can take long; the request runs
// in the event loop and ends in exactly one Finished (none once cancelled), never inside the
// call that started it. The answer is the screen source's own ScreenGrab: Done, Cancelled,
// Failed, NoScreenCopy or NoAnswer.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <chrono>

#include "platform/screen_source.h"

class QWindow;

namespace tintwright::platform {

// What is asked of the portal: the copy of the desktop, or one color the desktop lets its user
// pick with its own picker (answered as a Done grab whose image is that one pixel).
enum class PortalAsk { Screenshot, PickColor };

class PortalScreenshot : public QObject {
    Q_OBJECT
  public:
    // Long enough for a user to read a permission prompt and answer it.
    static constexpr std::chrono::milliseconds kAnswerLimit{std::chrono::minutes(2)};

    // How long the end waits at most for the portal's replies to the last Close calls: long
    // enough for a portal that answers at all, short enough not to hold up a signal's ending.
    static constexpr std::chrono::milliseconds kEndWait{500};

    explicit PortalScreenshot(QDBusConnection bus, std::chrono::milliseconds limit = kAnswerLimit,
                              QObject* parent = nullptr, PortalAsk ask = PortalAsk::Screenshot);
    // Closes a pending request, with no Finished, and waits up to kEndWait for the Responses
    // already on their way: an image that came is deleted unread.
    ~PortalScreenshot() override;

    // Asks for one copy; `parentWindow` is "x11:XID" or empty (see PortalParentWindow). While a
    // request is pending this does nothing and answers false.
    bool Request(const QString& parentWindow);
    // Closes a pending request, with no Finished; an image the desktop sends regardless is
    // deleted unread (when it proves to be a PNG, see portal_image_file.h).
    void Cancel();
    bool Pending() const { return pending_; }

  signals:
    void Finished(const tintwright::platform::ScreenGrab& shot);

  private slots:
    void OnResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

  private:
    void AskForCopy(const QString& parentWindow);
    void FollowReturnedPath(const QString& path);
    void GiveUp();
    void Finish(ScreenGrab shot);
    void Close(const QString& path);
    void HearLastResponses();
    bool Listen(const QString& path);
    void StopListening(const QString& path);

    QDBusConnection bus_;
    PortalAsk ask_;
    QTimer limit_;
    bool pending_ = false;
    quint64 serial_ = 0;          // tells a late reply to an ended request from a current one
    QString requestPath_;         // where the pending request's Response comes
    QSet<QString> closingPaths_;  // closed requests whose Response may still be on its way
};

// "x11:XID" for a window of Qt's xcb platform; empty elsewhere, where the portal takes no parent.
QString PortalParentWindow(const QWindow* window);

}  // namespace tintwright::platform
