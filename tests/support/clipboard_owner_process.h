#pragma once
// A clipboard_owner (tests/platform/x11/clipboard_owner.cpp) run by a test: started in a mode,
// ready once it holds the X clipboard, its lines read as it writes them, and ended with the test.
// Every wait on it is bounded.

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace tintwright::testing {

class ClipboardOwnerProcess {
  public:
    // Each wait on the owner gets this long on a loaded machine.
    static constexpr int kWaitMs = 10000;

    // False unless the owner started and said that it holds the clipboard.
    bool Start(const QStringList& mode) {
        process_.start(QStringLiteral(TINTWRIGHT_CLIPBOARD_OWNER), mode);
        return process_.waitForStarted(kWaitMs) && NextLine() == "owner\n";
    }

    // Its next line, once it has written one; empty if it wrote none in time.
    QByteArray NextLine() {
        const bool wrote = QTest::qWaitFor(
            [&] { return process_.canReadLine() || process_.state() != QProcess::Running; },
            kWaitMs);
        return wrote ? process_.readLine() : QByteArray();
    }

    ~ClipboardOwnerProcess() {
        process_.kill();
        process_.waitForFinished(kWaitMs);
    }

  private:
    QProcess process_;
};

}  // namespace tintwright::testing
