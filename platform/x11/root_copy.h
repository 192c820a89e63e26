#pragma once
// The desktop as the X server shows it: one read of the root window's rectangle that bounds the
// monitors (RandR's, or the whole root where the server names none), in the server's device
// pixels. On X11 every screen stands in the root window at its place whatever scale Qt gives it,
// so this is the whole desktop, every pixel the one the server shows there, and black where the
// rectangle reaches outside every monitor. The image is QImage::Format_RGB32; its offset() is
// the rectangle's top-left in the root window.
//
// The read goes, in the order of the ways given, through a memory file shared with the server,
// through a System V segment shared with it, or through the socket, in bands of rows: each band
// is converted while the server writes the next. A way whose memory the server refuses (a server
// on another machine can take neither) is not tried again on this connection; one that failed
// here (no memory for a desktop that large) is tried again at the next copy.
//
// The image's pixels are the copier's: one block of memory, kept from copy to copy while the
// desktop keeps its size, so that the server writes into pages already mapped (fresh ones cost
// it and the program several times the copy). Each copy rewrites the block, so an image is the
// desktop as the last copy found it, whoever holds it; one that must outlive the next copy is
// copied by its holder. A copy that fails part way (the desktop shrinking while it is read)
// leaves in the block the rows read so far.

#include <xcb/xcb.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/screen_source.h"
#include "platform/x11/copy_way.h"
#include "platform/x11/root_screen.h"
#include "platform/x11/shm_segment.h"

namespace tintwright::platform {

class RootCopier {
  public:
    // `screenNumber` as in the display name; `connection` must outlive the copier.
    RootCopier(xcb_connection_t* connection, int screenNumber, std::vector<CopyWay> ways);
    ~RootCopier();

    ScreenGrab Copy();
    // The way of the last copy that succeeded.
    std::optional<CopyWay> LastWay() const { return lastWay_; }

  private:
    struct Read {
        QImage image;
        QString why;  // when there is no image
        // The server refused the way, which cannot work on this connection; a failure of the
        // program's own (memory it could not get) leaves the way to be tried at the next copy.
        bool refused = false;
    };
    Read ThroughSegment(CopyWay way, QRect area);
    Read ThroughSocket(QRect area);
    // The rows of `area` in bands of `band` rows, at most `ahead` bands asked for and not yet
    // answered: ask(top, rows) sends a band's request and gives its sequence number, take(sequence,
    // top, rows) waits for the answer and uses it, or says why it failed. Gives the first failure.
    QString InBands(QRect area, std::size_t band, int ahead,
                    const std::function<unsigned int(int, int)>& ask,
                    const std::function<QString(unsigned int, int, int)>& take);
    // An image on own_, made anew only when the size changes.
    QImage OwnImage(QSize size, QString& why);

    xcb_connection_t* connection_;
    RootScreen screen_;
    std::vector<CopyWay> ways_;
    QStringList refusals_;                 // why the ways no longer tried were refused
    std::unique_ptr<ShmSegment> segment_;  // the server writes the copy into it
    std::shared_ptr<PixelMemory> own_;     // the copy, where it is not the segment itself
    std::optional<CopyWay> lastWay_;
};

}  // namespace tintwright::platform
