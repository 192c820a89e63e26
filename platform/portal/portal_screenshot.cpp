#include "platform/portal/portal_screenshot.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "platform/portal/outside_text.h"
#include "platform/portal/portal_image_file.h"

namespace tintwright::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const char* const kResponseSlot = SLOT(OnResponse(uint, QVariantMap, QDBusMessage));
// The first version that takes `interactive`: an older portal may show its dialog regardless.
constexpr uint kVersionUsed = 2;

// The portal's Request contract: the request lives at a path made of the caller's unique bus
// name (":1.42" as "1_42") and the token it chose.
QString RequestPath(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName.mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString NextToken() {
    static std::atomic<quint32> next{0};
    return QStringLiteral("tintwright%1").arg(++next);
}

// The bus's words for "there is nothing here to ask".
bool MeansNoScreenCopy(const QDBusError& error) {
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::Disconnected:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
        case QDBusError::UnknownProperty:
        case QDBusError::InvalidArgs:  // what GDBus answers for an interface an object lacks
            return true;
        default:
            return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

// Nothing when the portal's Screenshot interface is there and new enough, else why not.
std::optional<ScreenGrab> RefusalOf(const QDBusPendingReply<QDBusVariant>& version) {
    if (version.isError()) {
        const QDBusError error = version.error();
        return ScreenGrab{MeansNoScreenCopy(error) ? GrabStatus::NoScreenCopy : GrabStatus::Failed,
                          QImage(), QuotedFromOutside(error.message())};
    }
    const QVariant value = version.value().variant();
    bool isNumber = false;
    if (value.toUInt(&isNumber) >= kVersionUsed && isNumber) return std::nullopt;
    return ScreenGrab{
        GrabStatus::NoScreenCopy, QImage(),
        QStringLiteral("the desktop's screen copy is version %1, this program needs %2")
            .arg(QuotedFromOutside(value.toString()))
            .arg(kVersionUsed)};
}

QDBusMessage CloseCall(const QString& requestPath) {
    return QDBusMessage::createMethodCall(kService, requestPath, kRequest, QStringLiteral("Close"));
}

bool TimedOut(const QDBusError& error) {
    return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
           error.type() == QDBusError::TimedOut;
}

// The picked color's three unit values, (ddd), as one pixel.
ScreenGrab PickedColorOf(const QVariantMap& results) {
    const QVariant color = results.value(QStringLiteral("color"));
    double rgb[3] = {-1, -1, -1};
    if (color.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = color.value<QDBusArgument>();
        argument.beginStructure();
        argument >> rgb[0] >> rgb[1] >> rgb[2];
        argument.endStructure();
    }
    for (const double unit : rgb) {
        if (!(unit >= 0 && unit <= 1)) {
            return {GrabStatus::Failed, QImage(),
                    QStringLiteral("the desktop's picked color is not three values from 0 to 1")};
        }
    }
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.setPixel(0, 0,
                   QColor::fromRgbF(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                                    static_cast<float>(rgb[2]))
                       .rgb());
    return {GrabStatus::Done, pixel, QString()};
}

ScreenGrab FromResponse(PortalAsk ask, uint response, const QVariantMap& results) {
    switch (response) {
        case 0:
            if (ask == PortalAsk::PickColor) return PickedColorOf(results);
            return TakeImageFile(results.value(QStringLiteral("uri")).toString());
        case 1:
            return {GrabStatus::Cancelled, QImage(), QString()};
        case 2:
            return {GrabStatus::Failed, QImage(), QStringLiteral("the desktop ended the request")};
        default:
            return {GrabStatus::Failed, QImage(),
                    QStringLiteral("the desktop answered with the unknown code %1").arg(response)};
    }
}

}  // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection bus, std::chrono::milliseconds limit,
                                   QObject* parent, PortalAsk ask)
    : QObject(parent), bus_(std::move(bus)), ask_(ask) {
    limit_.setSingleShot(true);
    limit_.setInterval(limit);
    connect(&limit_, &QTimer::timeout, this, &PortalScreenshot::GiveUp);
}

PortalScreenshot::~PortalScreenshot() {
    limit_.stop();
    if (pending_ && !requestPath_.isEmpty()) closingPaths_.insert(std::exchange(requestPath_, {}));
    pending_ = false;  // nothing is answered from here on
    HearLastResponses();
    for (const QString& path : std::as_const(closingPaths_)) StopListening(path);
}

// The program is ending, and a request may have been answered already, its Response not yet
// handled (a signal ended the event loop) or still on its way. Each request not known to be over
// is closed once more and the reply waited for: the portal sends the Responses it has made before
// it replies to a later call, so every one of them has come by then. They wait as events for this
// object, and are handled here, no event loop being left to run them.
void PortalScreenshot::HearLastResponses() {
    if (closingPaths_.isEmpty() || !bus_.isConnected()) return;
    const QDeadlineTimer deadline(kEndWait);
    for (const QString& path : QSet<QString>(closingPaths_)) {
        if (deadline.hasExpired()) break;
        bus_.call(CloseCall(path), QDBus::Block,
                  static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool PortalScreenshot::Request(const QString& parentWindow) {
    if (pending_) return false;
    pending_ = true;
    const quint64 serial = ++serial_;
    limit_.start();
    if (!bus_.isConnected()) {
        // Answered from the event loop all the same.
        QTimer::singleShot(0, this, [this, serial] {
            if (serial == serial_ && pending_) {
                Finish({GrabStatus::NoScreenCopy, QImage(), QStringLiteral("no session bus")});
            }
        });
        return true;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kObject, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    ask << kScreenshot << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask, limit_.interval()), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, serial, parentWindow] {
                watcher->deleteLater();
                if (serial != serial_ || !pending_) return;
                if (TimedOut(watcher->error())) return GiveUp();
                if (const std::optional<ScreenGrab> refusal = RefusalOf(*watcher)) {
                    Finish(*refusal);
                } else {
                    AskForCopy(parentWindow);
                }
            });
    return true;
}

void PortalScreenshot::AskForCopy(const QString& parentWindow) {
    const QString token = NextToken();
    const QString expected = RequestPath(bus_.baseService(), token);
    // Before the call: a portal may answer before its reply to the call has reached us.
    if (!Listen(expected)) {
        Finish(
            {GrabStatus::Failed, QImage(), QStringLiteral("the desktop's answer cannot be heard")});
        return;
    }
    requestPath_ = expected;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kObject, kScreenshot,
        ask_ == PortalAsk::PickColor ? QStringLiteral("PickColor") : QStringLiteral("Screenshot"));
    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (ask_ == PortalAsk::Screenshot) {
        options.insert(QStringLiteral("modal"), true);
        options.insert(QStringLiteral("interactive"), false);
    }
    call << parentWindow << options;
    const quint64 serial = serial_;
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call, std::max(1, limit_.remainingTime())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, serial, expected] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        const bool current = serial == serial_ && pending_;
        if (reply.isError()) {
            if (!current) return;
            if (TimedOut(reply.error())) return GiveUp();
            return Finish(
                {GrabStatus::Failed, QImage(), QuotedFromOutside(reply.error().message())});
        }
        const QString path = reply.value().path();
        if (path == expected) return;
        if (current) {
            FollowReturnedPath(path);
        } else if (Listen(path)) {
            Close(path);  // closed while the portal had not yet said where the request is
        }
    });
}

// Portals before the Request contract put the request elsewhere and answer later.
void PortalScreenshot::FollowReturnedPath(const QString& path) {
    StopListening(requestPath_);
    requestPath_.clear();
    if (!Listen(path)) {
        Finish(
            {GrabStatus::Failed, QImage(), QStringLiteral("the desktop's answer cannot be heard")});
        return;
    }
    requestPath_ = path;
}

// The limit has passed: the call's own wait for its reply ends with it.
void PortalScreenshot::GiveUp() {
    if (!requestPath_.isEmpty()) Close(std::exchange(requestPath_, QString()));
    Finish({GrabStatus::NoAnswer, QImage(), QString()});
}

void PortalScreenshot::Cancel() {
    if (!pending_) return;
    limit_.stop();
    pending_ = false;
    if (!requestPath_.isEmpty()) Close(std::exchange(requestPath_, QString()));
}

void PortalScreenshot::OnResponse(uint response, const QVariantMap& results,
                                  const QDBusMessage& message) {
    const QString path = message.path();
    if (closingPaths_.remove(path)) {
        if (response == 0 && ask_ == PortalAsk::Screenshot) {
            DiscardImageFile(results.value(QStringLiteral("uri")).toString());
        }
        StopListening(path);
        return;
    }
    if (pending_ && path == requestPath_) Finish(FromResponse(ask_, response, results));
}

void PortalScreenshot::Finish(ScreenGrab shot) {
    limit_.stop();
    pending_ = false;
    if (!requestPath_.isEmpty()) StopListening(std::exchange(requestPath_, QString()));
    emit Finished(shot);
}

// The portal's Response, if one was already on its way, comes before its reply to Close.
void PortalScreenshot::Close(const QString& path) {
    closingPaths_.insert(path);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(CloseCall(path)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        if (closingPaths_.remove(path)) StopListening(path);
    });
}

bool PortalScreenshot::Listen(const QString& path) {
    return bus_.connect(kService, path, kRequest, QStringLiteral("Response"), this, kResponseSlot);
}

void PortalScreenshot::StopListening(const QString& path) {
    bus_.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, kResponseSlot);
}

QString PortalParentWindow(const QWindow* window) {
    if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

}  // namespace tintwright::platform
