#include "platform/x11/x11_clipboard_reader.h"

#include <QColor>
#include <QCoreApplication>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/color_text.h"
#include "platform/qt/qt_color_transfer.h"

namespace tintwright::platform {
namespace {

// A live owner answers within milliseconds; a second is long past that, and short enough that a
// paste from an owner that never answers reads as refused, not as a window that hangs.
constexpr int kPasteWaitMs = 1000;

// A property is read up to a color text's length and one 32-bit unit more, so that a longer one
// shows as longer without being read whole. A target list of that length is some 250 targets.
constexpr std::uint32_t kReadUnits = kLongestColorText / 4 + 1;

xcb_atom_t Intern(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

}  // namespace

X11ClipboardReader::X11ClipboardReader(xcb_connection_t* connection) : connection_(connection) {
    // The property is the reader's own.
    const std::pair<const char*, xcb_atom_t Atoms::*> names[] = {
        {"CLIPBOARD", &Atoms::clipboard},
        {"TARGETS", &Atoms::targets},
        {"INCR", &Atoms::incr},
        {"TINTWRIGHT_PASTE", &Atoms::property},
        {"application/x-color", &Atoms::color},
        {"UTF8_STRING", &Atoms::utf8},
        {"text/plain;charset=utf-8", &Atoms::plainUtf8},
        {"text/plain", &Atoms::plain},
    };
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const auto& [name, atom] : names) {
        cookies.push_back(
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    }
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        atoms_.*names[i].second = Intern(connection_, cookies[i]);
    }
    bound_.setSingleShot(true);
    QObject::connect(&bound_, &QTimer::timeout, &answers_,
                     [this] { Finish(PasteRefusal::NoAnswer); });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11ClipboardReader::~X11ClipboardReader() { EndRead(); }

void X11ClipboardReader::ReadColor(Answer done) {
    EndRead();
    ++read_;
    done_ = std::move(done);
    // Any root will do for a window that only receives the data.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, 0, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // The requests name the server's time, not CurrentTime, as the ICCCM asks: a property
    // appended nothing to tells it back in the PropertyNotify that follows.
    stage_ = Stage::Time;
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, atoms_.property,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection_);
    bound_.start(kPasteWaitMs);
}

void X11ClipboardReader::Ask(xcb_atom_t target) {
    target_ = target;
    xcb_convert_selection(connection_, window_, atoms_.clipboard, target, atoms_.property, time_);
    xcb_flush(connection_);
}

bool X11ClipboardReader::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (stage_ == Stage::Idle || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
        case XCB_SELECTION_NOTIFY: {
            const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify.requestor != window_) return false;
            const bool asked = stage_ == Stage::Targets || stage_ == Stage::Data;
            if (asked && notify.target == target_) Converted(notify);
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& change = *reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change.window != window_) return false;
            if (change.atom != atoms_.property || change.state != XCB_PROPERTY_NEW_VALUE) {
                return true;
            }
            if (stage_ == Stage::Time) {
                time_ = change.time;
                xcb_delete_property(connection_, window_, atoms_.property);
                stage_ = Stage::Targets;
                Ask(atoms_.targets);
            } else if (stage_ == Stage::Pieces) {
                PieceWritten();
            }
            return true;
        }
        default:
            return false;
    }
}

X11ClipboardReader::Property X11ClipboardReader::TakeProperty() {
    Property property;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window_, atoms_.property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kReadUnits),
                               nullptr);
    // Deleted whether read whole or not: an INCR owner writes its next piece once it is gone.
    xcb_delete_property(connection_, window_, atoms_.property);
    xcb_flush(connection_);
    if (reply == nullptr) return property;
    property.type = reply->type;
    property.format = reply->format;
    property.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                xcb_get_property_value_length(reply));
    property.more = reply->bytes_after > 0;
    std::free(reply);
    return property;
}

void X11ClipboardReader::Converted(const xcb_selection_notify_event_t& notify) {
    if (notify.property == XCB_NONE) return Finish(PasteRefusal::NoColor);  // refused
    const Property property = TakeProperty();
    if (stage_ == Stage::Targets) {
        if (property.type != XCB_ATOM_ATOM || property.format != 32) {
            return Finish(PasteRefusal::NoColor);
        }
        std::vector<xcb_atom_t> offered(static_cast<std::size_t>(property.bytes.size()) / 4);
        std::memcpy(offered.data(), property.bytes.constData(), offered.size() * 4);
        // The color first, as ColorFromMimeData reads it, then text, UTF-8 before the rest.
        for (const xcb_atom_t wanted : {atoms_.color, atoms_.utf8, atoms_.plainUtf8, atoms_.plain,
                                        xcb_atom_t{XCB_ATOM_STRING}}) {
            if (std::ranges::find(offered, wanted) != offered.end()) {
                stage_ = Stage::Data;
                return Ask(wanted);
            }
        }
        return Finish(PasteRefusal::NoColor);
    }
    if (property.type == atoms_.incr) {
        // Its value is no less than the transfer's length: one longer than any color text is
        // refused before it starts.
        std::uint32_t length = 0;
        if (property.bytes.size() >= 4) std::memcpy(&length, property.bytes.constData(), 4);
        if (length > kLongestColorText) return Finish(PasteRefusal::NoColor);
        stage_ = Stage::Pieces;
        pieces_.clear();
        return;  // the property is deleted, which asks for the first piece
    }
    if (property.more) return Finish(PasteRefusal::NoColor);
    FinishWithData(property.format, property.bytes);
}

void X11ClipboardReader::PieceWritten() {
    const Property piece = TakeProperty();
    if (piece.bytes.isEmpty()) return FinishWithData(piece.format, pieces_);  // the last
    pieces_ += piece.bytes;
    if (piece.more || static_cast<std::size_t>(pieces_.size()) > kLongestColorText) {
        Finish(PasteRefusal::NoColor);
    }
}

void X11ClipboardReader::FinishWithData(int format, const QByteArray& bytes) {
    // Into the form Qt's own read would give, so that one function says what is a color.
    QMimeData data;
    if (target_ == atoms_.color) {
        // Four 16-bit values, red, green, blue and alpha.
        std::array<std::uint16_t, 4> values{};
        if (format != 16 || bytes.size() < 6) return Finish(PasteRefusal::NoColor);
        std::memcpy(values.data(), bytes.constData(),
                    std::min<std::size_t>(sizeof(values), static_cast<std::size_t>(bytes.size())));
        data.setColorData(QColor::fromRgba64(values[0], values[1], values[2]));
    } else {
        data.setData(QStringLiteral("text/plain"), bytes);
    }
    const std::optional<PackedColor> color = ColorFromMimeData(&data);
    if (color) {
        Finish(*color);
    } else {
        Finish(PasteRefusal::NoColor);
    }
}

void X11ClipboardReader::Finish(PasteResult result) {
    Answer done = std::move(done_);
    EndRead();
    // Posted, so that what the answer sets off (a refresh, a message) runs outside Qt's handling
    // of the X event.
    QTimer::singleShot(0, &answers_, [this, read = read_, done = std::move(done), result] {
        if (read == read_ && done) done(result);
    });
}

void X11ClipboardReader::EndRead() {
    bound_.stop();
    stage_ = Stage::Idle;
    done_ = nullptr;
    if (window_ != XCB_NONE) {
        // Anything the owner still sends goes to a window that is no more, which no one reads.
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
        window_ = XCB_NONE;
    }
}

}  // namespace tintwright::platform
