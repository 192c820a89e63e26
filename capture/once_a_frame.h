#pragma once
// Work that follows the pointer, run at most once a frame of the screen it is on: Qt merges
// moves on X11, and a move may come every millisecond elsewhere, so each run takes the last
// position and the ones between are never worked through. The first request after a pause runs
// from the event loop at once, later ones a frame after the run before.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QScreen;

namespace tintwright {

class OnceAFrame : public QObject {
  public:
    explicit OnceAFrame(std::function<void()> work);

    // `screen` gives the frame's length (nullptr or no rate told: 60 a second).
    void Request(const QScreen* screen);
    // Runs the work now if a request is waiting.
    void Flush();
    // Forgets a waiting request.
    void Drop() { timer_.stop(); }

  private:
    void Run();

    std::function<void()> work_;
    QTimer timer_;
    QElapsedTimer sinceRun_;
};

}  // namespace tintwright
