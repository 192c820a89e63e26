#pragma once
// The clipboard read from the X server without waiting on its owner, where Qt's own read blocks
// the event loop (through up to three 5-second waits) when the owner never answers. The
// selection is converted as the ICCCM has it: ConvertSelection, at the server's time, names a
// property on a window of the reader's own, the owner writes its data there and sends
// SelectionNotify; data too large for one request come in an INCR transfer, one piece after
// another, each written once the last is deleted. The owner is asked for its targets first,
// then for the best of them. The events come through Qt's event loop on Qt's connection, so the
// window goes on meanwhile; a read not over within its bound ends as NoAnswer, and one whose
// data are longer than any color text ends as NoColor as soon as that shows.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "platform/clipboard_reader.h"

namespace tintwright::platform {

class X11ClipboardReader final : public ClipboardReader, private QAbstractNativeEventFilter {
  public:
    // `connection` is Qt's, which outlives the reader.
    explicit X11ClipboardReader(xcb_connection_t* connection);
    ~X11ClipboardReader() override;
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    void ReadColor(Answer done) override;

  private:
    enum class Stage {
        Idle,
        Time,     // waiting for the server's time
        Targets,  // asked for the owner's targets
        Data,     // asked for the data in the target chosen
        Pieces,   // taking an INCR transfer's pieces
    };
    struct Atoms {
        xcb_atom_t clipboard, targets, incr, property, color, utf8, plainUtf8, plain;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void Converted(const xcb_selection_notify_event_t& notify);
    void PieceWritten();
    void Ask(xcb_atom_t target);
    // The property as the owner wrote it, deleted once read: at most a little more than a color
    // text's bytes, and whether it held more.
    struct Property {
        xcb_atom_t type = XCB_NONE;
        int format = 0;
        QByteArray bytes;
        bool more = false;
    };
    Property TakeProperty();
    void Finish(PasteResult result);
    void FinishWithData(int format, const QByteArray& bytes);
    void EndRead();

    xcb_connection_t* connection_;
    Atoms atoms_{};
    Stage stage_ = Stage::Idle;
    xcb_window_t window_ = XCB_NONE;           // the current read's, made for it alone
    xcb_timestamp_t time_ = XCB_CURRENT_TIME;  // the server's, as the read began
    xcb_atom_t target_ = XCB_NONE;
    QByteArray pieces_;  // of an INCR transfer
    Answer done_;
    unsigned int read_ = 0;  // the current read's number: an answer posted for an older one is
                             // dropped
    QTimer bound_;
    QObject answers_;  // the context the answers are posted in, gone with the reader
};

}  // namespace tintwright::platform
