#include "portal_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace {

// Long enough for a loaded machine running the sanitized build.
constexpr int kStartLimitMs = 20000;

// Whether `process` printed a line within the limit; the line goes into `line`.
bool ReadLine(QProcess& process, QString* line) {
    const QDeadlineTimer deadline(kStartLimitMs);
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
        process.waitForReadyRead(100);
    }
    *line = QString::fromUtf8(process.readLine()).trimmed();
    return true;
}

}  // namespace

PortalFixture::PortalFixture() { portal_.setProcessChannelMode(QProcess::ForwardedErrorChannel); }

PortalFixture::~PortalFixture() {
    for (QProcess* process : {&portal_, &bus_}) {
        if (process->state() == QProcess::NotRunning) continue;
        process->kill();
        process->waitForFinished();
    }
}

bool PortalFixture::Fail(const QString& why) {
    error_ = why;
    return false;
}

bool PortalFixture::StartBus() {
    if (!dir_.isValid()) return Fail(QStringLiteral("no temporary folder: ") + dir_.errorString());
    const QString config = QDir(dir()).filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("cannot write ") + config);
    file.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:path=%1/bus</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                   "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                   "</busconfig>\n")
                   .arg(dir())
                   .toUtf8());
    file.close();
    // The bus's complaints (as root, that it may not raise its file limit) are kept for a failure.
    const QString log = QDir(dir()).filePath(QStringLiteral("bus.log"));
    bus_.setStandardErrorFile(log);
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    if (!ReadLine(bus_, &address_) || address_.isEmpty()) {
        QFile complaints(log);
        complaints.open(QIODevice::ReadOnly);
        return Fail(QStringLiteral("dbus-daemon did not start: ") + bus_.errorString() + ' ' +
                    QString::fromLocal8Bit(complaints.readAll()));
    }
    return true;
}

bool PortalFixture::StartPortal(const QStringList& options) {
    portal_.start(
        QStringLiteral(TINTWRIGHT_STAND_IN_PORTAL),
        options + QStringList{QStringLiteral("--bus"), address_, QStringLiteral("--dir"), dir()});
    QString line;
    if (!ReadLine(portal_, &line) || line != QLatin1String("ready")) {
        return Fail(QStringLiteral("the stand-in portal did not start: ") + line);
    }
    return true;
}

std::optional<QString> PortalFixture::PortalLine(const QString& prefix) {
    while (portal_.canReadLine()) lines_ << QString::fromUtf8(portal_.readLine()).trimmed();
    for (const QString& line : std::as_const(lines_)) {
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return std::nullopt;
}
