// A stand-in desktop portal for tests: owns org.freedesktop.portal.Desktop on the bus it is
// given and answers Screenshot requests as told, printing what it sees on standard output, one
// line each ("ready", "request PATH parent=PARENT", "wrote FILE", "closed PATH", "refused WHY").
//   stand_in_portal --bus ADDRESS --dir DIR [--answer MODE] [--version N]
//                   [--png FILE | --command CMD | --uri URI] [--color RRGGBB]
// A PickColor request ("pick PATH") is answered at once with the color given, as three unit
// values.
// Modes: image, cancel, fail (answered at once, before the call's reply, as a real portal may:
// a client that subscribes late misses it), moved (a request at another path, answered after the
// reply, as older portals did), silent (never answers), no-reply (not even to the call),
// close-race (answers only as it is closed), no-screenshot (no Screenshot interface at all).
// And the hostile ones, each answered at once with a file of its own making:
//   svg-fifo  an SVG whose image is a FIFO beside it ("pipe N"), which a reader of SVG would
//             open and wait on for good
//   swap      the PNG, then swapped with a FIFO under its name, again and again, for a while
//             (until the next request): whoever looks at the name and then opens it again may
//             find the other
//   term      SIGTERM to the caller's process ("terminated PID"), and the PNG at once after it
//   on-cue    the PNG, but only once a line comes on standard input ("answered PATH" once sent)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// Often enough that a client following a moved request hears one soon after it listens there.
constexpr int kMovedRepeatMs = 50;
// How long a screen copy command may take before the stand-in gives up on it.
constexpr int kCommandLimitMs = 20000;
// How long the swap mode keeps swapping: far longer than a client takes to read its answer.
constexpr std::chrono::seconds kSwapFor{5};

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

struct Options {
    QString answer;
    uint version = 2;
    QString dir;
    QString png;
    QString command;
    QString uri;
    QString color;
};

class StandInPortal : public QDBusVirtualObject {
  public:
    StandInPortal(QDBusConnection bus, Options options)
        : bus_(std::move(bus)), options_(std::move(options)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString member = message.interface() + QLatin1Char('.') + message.member();
        if (member == QLatin1String("org.freedesktop.DBus.Properties.Get")) return Get(message);
        if (member == kScreenshot + QStringLiteral(".Screenshot")) return Screenshot(message);
        if (member == kScreenshot + QStringLiteral(".PickColor")) return PickColor(message);
        if (member == kRequest + QStringLiteral(".Close")) return Close(message);
        return false;
    }

  private:
    bool Get(const QDBusMessage& call) {
        const QVariantList args = call.arguments();
        if (options_.answer != QLatin1String("no-screenshot") && args.value(0) == kScreenshot &&
            args.value(1) == QLatin1String("version")) {
            return bus_.send(call.createReply(QVariant::fromValue(QDBusVariant(options_.version))));
        }
        // What a GDBus service answers for an interface its object does not have.
        return bus_.send(call.createErrorReply(QDBusError::InvalidArgs, "No such interface"));
    }

    bool Screenshot(const QDBusMessage& call) {
        if (options_.answer == QLatin1String("no-screenshot")) return false;
        const QString parent = call.arguments().value(0).toString();
        const auto options = qdbus_cast<QVariantMap>(call.arguments().value(1));
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        QString wrong;
        if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")).match(token).hasMatch()) {
            wrong = QStringLiteral("no valid handle_token");
        } else if (options.value(QStringLiteral("interactive"), true).toBool()) {
            wrong = QStringLiteral("interactive is not false");
        } else if (!options.value(QStringLiteral("modal"), false).toBool()) {
            wrong = QStringLiteral("modal is not true");
        }
        if (!wrong.isEmpty()) {
            Say(QStringLiteral("refused ") + wrong);
            return bus_.send(call.createErrorReply(QDBusError::InvalidArgs, wrong));
        }
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        QString path = kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
        Say(QStringLiteral("request %1 parent=%2").arg(path, parent));
        if (options_.answer == QLatin1String("no-reply")) {
            open_.insert(path);
            return true;  // the call's reply never comes
        }
        // The answers a portal gives at once, with their response codes.
        static const QHash<QString, uint> kAtOnce{
            {QStringLiteral("image"), 0}, {QStringLiteral("cancel"), 1},
            {QStringLiteral("fail"), 2},  {QStringLiteral("svg-fifo"), 0},
            {QStringLiteral("swap"), 0},  {QStringLiteral("term"), 0}};
        swapper_ = std::jthread();  // the swap of an earlier answer ends here
        if (kAtOnce.contains(options_.answer)) {
            // The signal first, the answer at once after it: the caller's event loop ends before
            // it can handle the answer.
            if (options_.answer == QLatin1String("term")) Terminate(call.service());
            Respond(path, kAtOnce.value(options_.answer));
            if (options_.answer == QLatin1String("swap")) SwapWithAFifo();
        } else if (options_.answer == QLatin1String("on-cue")) {
            open_.insert(path);
            OnCue(path);
        } else {
            if (options_.answer == QLatin1String("moved")) {
                path = kObject + QStringLiteral("/request/moved%1").arg(++moved_);
            }
            open_.insert(path);
            if (options_.answer == QLatin1String("moved")) RespondRepeatedly(path);
        }
        return bus_.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    }

    bool PickColor(const QDBusMessage& call) {
        const auto options = qdbus_cast<QVariantMap>(call.arguments().value(1));
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                             options.value(QStringLiteral("handle_token")).toString();
        Say(QStringLiteral("pick ") + path);
        QDBusArgument rgb;
        rgb.beginStructure();
        for (int byte = 0; byte < 3; ++byte) {
            rgb << options_.color.mid(2 * byte, 2).toUInt(nullptr, 16) / 255.0;
        }
        rgb.endStructure();
        QDBusMessage response = QDBusMessage::createSignal(path, kRequest, "Response");
        response << 0u << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(rgb)}};
        bus_.send(response);
        return bus_.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    }

    bool Close(const QDBusMessage& call) {
        const QString path = call.path();
        if (!open_.remove(path)) return false;
        Say(QStringLiteral("closed ") + path);
        if (options_.answer == QLatin1String("close-race")) Respond(path, 0);
        return bus_.send(call.createReply());
    }

    void Respond(const QString& path, uint code) {
        QVariantMap results;
        if (code == 0) {
            const QString uri = ImageUri();
            if (uri.isEmpty()) code = 2;
            results.insert(QStringLiteral("uri"), uri);
        }
        QDBusMessage response = QDBusMessage::createSignal(path, kRequest, "Response");
        response << code << results;
        bus_.send(response);
    }

    void RespondRepeatedly(const QString& path) {
        const QString uri = ImageUri();
        auto* timer = new QTimer(QCoreApplication::instance());
        QObject::connect(timer, &QTimer::timeout, [this, timer, path, uri] {
            if (!open_.contains(path)) return timer->deleteLater();
            QDBusMessage response = QDBusMessage::createSignal(path, kRequest, "Response");
            response << 0u << QVariantMap{{QStringLiteral("uri"), uri}};
            bus_.send(response);
        });
        timer->start(kMovedRepeatMs);
    }

    // Answers the request once a line comes on standard input.
    void OnCue(const QString& path) {
        auto* cue =
            new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(cue, &QSocketNotifier::activated, [this, cue, path] {
            char line[64];
            if (read(STDIN_FILENO, line, sizeof line) <= 0 || !open_.remove(path)) return;
            cue->deleteLater();
            Respond(path, 0);
            Say(QStringLiteral("answered ") + path);
        });
    }

    void SwapWithAFifo() {
        const QByteArray file = QFile::encodeName(lastFile_);
        const QByteArray fifo =
            QFile::encodeName(QDir(options_.dir).filePath(QStringLiteral("pipe %1").arg(shots_)));
        if (lastFile_.isEmpty() || mkfifo(fifo.constData(), 0600) != 0) {
            Say(QStringLiteral("refused cannot make a FIFO to swap with"));
            return;
        }
        swapper_ = std::jthread([file, fifo](std::stop_token stop) {
            const auto end = std::chrono::steady_clock::now() + kSwapFor;
            while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
                renameat2(AT_FDCWD, file.constData(), AT_FDCWD, fifo.constData(), RENAME_EXCHANGE);
            }
        });
    }

    // The caller's process, as the bus knows it, ended as the system would end it.
    void Terminate(const QString& caller) {
        const QDBusReply<uint> pid = bus_.interface()->servicePid(caller);
        if (!pid.isValid() || kill(static_cast<pid_t>(pid.value()), SIGTERM) != 0) {
            Say(QStringLiteral("refused cannot end the caller ") + caller);
            return;
        }
        Say(QStringLiteral("terminated %1").arg(pid.value()));
    }

    // An SVG whose image is a FIFO beside it.
    bool WriteSvgNamingAFifo(const QString& file) {
        const QString fifo = QDir(options_.dir).filePath(QStringLiteral("pipe %1").arg(shots_));
        QFile svg(file);
        if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 ||
            !svg.open(QIODevice::WriteOnly)) {
            Say(QStringLiteral("refused cannot write an SVG naming a FIFO"));
            return false;
        }
        svg.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                 "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"16\" "
                                 "height=\"16\"><image x=\"0\" y=\"0\" width=\"16\" "
                                 "height=\"16\" xlink:href=\"%1\"/></svg>\n")
                      .arg(fifo.toHtmlEscaped())
                      .toUtf8());
        return true;
    }

    // A fresh file each time, its name needing percent-encoding in the URI.
    QString ImageUri() {
        if (!options_.uri.isEmpty()) return options_.uri;
        const bool svg = options_.answer == QLatin1String("svg-fifo");
        const QString file =
            QDir(options_.dir)
                .filePath(QStringLiteral("shot ä %1.%2").arg(++shots_).arg(svg ? "svg" : "png"));
        if (svg) {
            if (!WriteSvgNamingAFifo(file)) return {};
        } else if (!options_.command.isEmpty()) {
            if (!RunCommand(file)) return {};
        } else if (!QFile::copy(options_.png, file)) {
            Say(QStringLiteral("refused cannot copy ") + options_.png);
            return {};
        }
        lastFile_ = file;
        Say(QStringLiteral("wrote ") + file);
        return QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    }

    // The command runs in an empty folder; the PNG it leaves there is the copy.
    bool RunCommand(const QString& file) {
        const QString folder = QDir(options_.dir).filePath(QStringLiteral("run%1").arg(shots_));
        QDir().mkpath(folder);
        QProcess command;
        command.setWorkingDirectory(folder);
        command.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        command.setStandardOutputFile(QProcess::nullDevice());
        command.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), options_.command});
        const bool ran = command.waitForFinished(kCommandLimitMs) &&
                         command.exitStatus() == QProcess::NormalExit && command.exitCode() == 0;
        const QStringList left = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (!ran || left.size() != 1 || !QFile::rename(QDir(folder).filePath(left[0]), file)) {
            Say(QStringLiteral("refused the command left no single PNG: ") + options_.command);
            return false;
        }
        QDir(folder).removeRecursively();
        return true;
    }

    QDBusConnection bus_;
    Options options_;
    QSet<QString> open_;  // requests not yet answered or closed
    int shots_ = 0;
    int moved_ = 0;
    QString lastFile_;      // the file of the latest answer
    std::jthread swapper_;  // swapping the latest answer's file with a FIFO
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption bus(QStringLiteral("bus"), "bus address", "address");
    const QCommandLineOption dir(QStringLiteral("dir"), "folder for image files", "dir");
    const QCommandLineOption answer(QStringLiteral("answer"), "mode", "mode", "image");
    const QCommandLineOption version(QStringLiteral("version"), "interface version", "n", "2");
    const QCommandLineOption png(QStringLiteral("png"), "image to answer with", "file");
    const QCommandLineOption command(QStringLiteral("command"), "screen copy command", "cmd");
    const QCommandLineOption uri(QStringLiteral("uri"), "URI to answer with", "uri");
    const QCommandLineOption color(QStringLiteral("color"), "color picked", "RRGGBB", "000000");
    parser.addOptions({bus, dir, answer, version, png, command, uri, color});
    parser.process(app);
    const Options options{parser.value(answer), parser.value(version).toUInt(), parser.value(dir),
                          parser.value(png),    parser.value(command),          parser.value(uri),
                          parser.value(color)};

    QDBusConnection connection =
        QDBusConnection::connectToBus(parser.value(bus), QStringLiteral("stand-in"));
    StandInPortal portal(connection, options);
    if (!connection.isConnected() ||
        !connection.registerVirtualObject(kObject, &portal, QDBusConnection::SubPath) ||
        !connection.registerService(kService)) {
        Say(QStringLiteral("refused cannot serve on the bus: ") + connection.lastError().message());
        return 1;
    }
    Say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}
