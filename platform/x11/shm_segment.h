#pragma once
// Pixel memory that the X server has attached through its shared-memory extension (MIT-SHM), so
// that it writes a copy of the screen straight into the program's memory instead of sending it
// through the socket. Whether the server takes a segment is known only by asking it: a server on
// another machine may offer the extension and still refuse, so every attach is a checked request.

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QString>
#include <cstddef>
#include <memory>

#include "platform/x11/pixel_memory.h"

namespace tintwright::platform {

class ShmSegment {
  public:
    enum class Kind {
        MemoryFile,  // a memfd, its descriptor passed to the server (MIT-SHM 1.2)
        SystemV,     // a System V segment, named to the server by its id
    };

    // Who refused a segment. The server's refusal (no extension, too old a one, memory it
    // cannot share) holds for the connection's life; the system's (no memory for the segment
    // now) may pass once the desktop is smaller or memory is freed.
    enum class Refuser { Server, System };

    // Null with the reason in `why`, and who refused in `refuser`, when there is no segment.
    static std::unique_ptr<ShmSegment> Attach(xcb_connection_t* connection, Kind kind,
                                              std::size_t bytes, QString& why, Refuser& refuser);
    // Detached on the server; the memory stays while anything else holds it.
    ~ShmSegment();
    ShmSegment(const ShmSegment&) = delete;
    ShmSegment& operator=(const ShmSegment&) = delete;

    Kind KindOf() const { return kind_; }
    xcb_shm_seg_t Id() const { return id_; }
    const std::shared_ptr<PixelMemory>& Memory() const { return memory_; }

  private:
    ShmSegment(xcb_connection_t* connection, Kind kind, xcb_shm_seg_t id,
               std::shared_ptr<PixelMemory> memory)
        : connection_(connection), kind_(kind), id_(id), memory_(std::move(memory)) {}

    xcb_connection_t* connection_;
    Kind kind_;
    xcb_shm_seg_t id_;
    std::shared_ptr<PixelMemory> memory_;
};

}  // namespace tintwright::platform
