// An owner of the X clipboard for the clipboard reader's tests, live or stalled:
//   clipboard_owner silent         takes the clipboard and ignores every request
//   clipboard_owner targets        answers TARGETS (UTF8_STRING), never the data
//   clipboard_owner incr-stall     answers TARGETS, starts an INCR transfer, sends no piece
//   clipboard_owner text TEXT      answers TARGETS and sends TEXT at once
//   clipboard_owner incr TEXT      answers TARGETS and sends TEXT in an INCR transfer, two bytes
//                                  a piece, each once the reader has deleted the last
// It prints "owner" once it holds the clipboard and "asked TARGET" for each request, and runs
// until it is killed or the X server goes.

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kPieceBytes = 2;

xcb_connection_t* connection = nullptr;

xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (reply == nullptr) std::exit(1);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::string Name(xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (reply == nullptr) return "?";
    std::string name(xcb_get_atom_name_name(reply),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}

void Put(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, int format, std::size_t units,
         const void* data) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type,
                        static_cast<std::uint8_t>(format), static_cast<std::uint32_t>(units), data);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const std::string text = argc > 2 ? argv[2] : "";
    const bool known = mode == "silent" || mode == "targets" || mode == "incr-stall" ||
                       mode == "text" || mode == "incr";
    if (!known) {
        std::fprintf(stderr, "usage: clipboard_owner silent|targets|incr-stall|text T|incr T\n");
        return 2;
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, 0, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atom("CLIPBOARD");
    const xcb_atom_t targets = Atom("TARGETS");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t incr = Atom("INCR");
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    if (owner == nullptr || owner->owner != window) return 1;
    std::free(owner);
    std::printf("owner\n");
    std::fflush(stdout);

    // The INCR transfer under way: to whom, into which property, how far.
    xcb_window_t receiver = XCB_NONE;
    xcb_atom_t into = XCB_NONE;
    std::size_t sent = 0;
    bool ended = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const int type = event->response_type & ~0x80;
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            std::printf("asked %s\n", Name(request.target).c_str());
            std::fflush(stdout);
            if (mode == "silent") {
                // no answer
            } else if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                Put(request.requestor, request.property, XCB_ATOM_ATOM, 32, 2, offered);
                Notify(request, request.property);
            } else if (request.target != utf8) {
                Notify(request, XCB_NONE);
            } else if (mode == "text") {
                Put(request.requestor, request.property, utf8, 8, text.size(), text.data());
                Notify(request, request.property);
            } else if (mode == "incr" || mode == "incr-stall") {
                const std::uint32_t length = mode == "incr" ? text.size() : 7;
                if (mode == "incr") {
                    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK,
                                                 &events);
                    receiver = request.requestor;
                    into = request.property;
                    sent = 0;
                    ended = false;
                }
                Put(request.requestor, request.property, incr, 32, 1, &length);
                Notify(request, request.property);
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change.window == receiver && change.atom == into &&
                change.state == XCB_PROPERTY_DELETE && !ended) {
                // The next piece, or none to end the transfer.
                const std::size_t piece = std::min(kPieceBytes, text.size() - sent);
                Put(receiver, into, utf8, 8, piece, text.data() + sent);
                sent += piece;
                ended = piece == 0;
            }
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 0;
}
