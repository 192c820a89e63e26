#include "platform/x11/shm_segment.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/x11/x_error.h"

namespace tintwright::platform {
namespace {

// The server's answer to a checked request: empty when it took it.
QString Refusal(xcb_connection_t* connection, xcb_void_cookie_t request) {
    xcb_generic_error_t* error = xcb_request_check(connection, request);
    if (error == nullptr) return {};
    const QString text = XErrorText(*error);
    std::free(error);
    return text;
}

// The extension's version, or none when the server lacks it.
bool ShmVersion(xcb_connection_t* connection, int& major, int& minor) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (extension == nullptr || extension->present == 0) return false;
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    if (version == nullptr) return false;
    major = version->major_version;
    minor = version->minor_version;
    std::free(version);
    return true;
}

}  // namespace

std::unique_ptr<ShmSegment> ShmSegment::Attach(xcb_connection_t* connection, Kind kind,
                                               std::size_t bytes, QString& why, Refuser& refuser) {
    refuser = Refuser::Server;
    int major = 0;
    int minor = 0;
    if (!ShmVersion(connection, major, minor)) {
        why = QStringLiteral("the X server has no shared-memory extension");
        return nullptr;
    }
    const xcb_shm_seg_t id = xcb_generate_id(connection);
    std::string systemSays;
    std::unique_ptr<PixelMemory> memory;
    QString refused;
    if (kind == Kind::MemoryFile) {
        if (major < 1 || (major == 1 && minor < 2)) {
            why = QStringLiteral("the X server's shared memory takes no memory file before 1.2");
            return nullptr;
        }
        int descriptor = -1;
        memory = PixelMemory::MemoryFile(bytes, descriptor, systemSays);
        // xcb closes the descriptor once it has sent it; the mapping keeps the memory.
        if (memory)
            refused = Refusal(connection, xcb_shm_attach_fd_checked(connection, id, descriptor, 0));
    } else {
        int segment = -1;
        memory = PixelMemory::SystemV(bytes, segment, systemSays);
        if (memory) {
            refused = Refusal(
                connection,
                xcb_shm_attach_checked(connection, id, static_cast<std::uint32_t>(segment), 0));
            // Attached or refused, no one else will attach it: removed now, it cannot outlive
            // the program and the server, however they end.
            PixelMemory::RemoveSegment(segment);
        }
    }
    const char* named = kind == Kind::MemoryFile ? "a memory file" : "a System V segment";
    if (!memory) {
        refuser = Refuser::System;
        why = QStringLiteral("%1 could not be made (%2)")
                  .arg(QLatin1String(named), QString::fromStdString(systemSays));
        return nullptr;
    }
    if (!refused.isEmpty()) {
        why = QStringLiteral("the X server refused to share %1 (%2)")
                  .arg(QLatin1String(named), refused);
        return nullptr;
    }
    return std::unique_ptr<ShmSegment>(new ShmSegment(connection, kind, id, std::move(memory)));
}

ShmSegment::~ShmSegment() {
    xcb_shm_detach(connection_, id_);
    xcb_flush(connection_);
}

}  // namespace tintwright::platform
