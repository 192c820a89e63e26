#include "main_window/preview_swatch.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "platform/qt/qt_packed_color.h"
#include "platform/session/session_clipboard_reader.h"
#include "window_units/twips.h"

namespace tintwright {

namespace {

// A twip coordinate lands in the pixel that holds it; the box's corners are both inside it,
// as a filled box's are.
int PixelOf(int twips) {
    return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

}  // namespace

PreviewSwatch::PreviewSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // A picture box takes the focus, by Tab and by a click, like the window's other controls.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

SwatchArea PreviewSwatch::InnerArea() const {
    const QRect inner = contentsRect();
    return {static_cast<float>(inner.width() * kTwipsPerPixel),
            static_cast<float>(inner.height() * kTwipsPerPixel)};
}

void PreviewSwatch::Draw(const Swatch& swatch) {
    swatch_ = swatch;
    drawn_ = true;
    Render();
    update();
}

void PreviewSwatch::Render() {
    image_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    if (!drawn_) {
        image_.fill(palette().color(backgroundRole()));
        return;
    }
    image_.fill(platform::ToQColor(swatch_.background));
    const QRect box = QRect(QPoint(PixelOf(swatch_.x1), PixelOf(swatch_.y1)),
                            QPoint(PixelOf(swatch_.x2), PixelOf(swatch_.y2)))
                          .normalized();
    QPainter painter(&image_);
    painter.fillRect(box, platform::ToQColor(swatch_.box));
}

void PreviewSwatch::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Render();
}

void PreviewSwatch::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
    if (hasFocus() || dropping_.has_value()) {
        // The focus frame, and the sign that a drag over it would drop, is the border itself in
        // the highlight color: it covers no pixel of the swatch, where a style's focus rectangle
        // would lie over the colors, or tint them.
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(contentsRect())));
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
    }
}

void PreviewSwatch::mousePressEvent(QMouseEvent* event) {
    drag_.Pressed(*event);
    QFrame::mousePressEvent(event);
}

void PreviewSwatch::mouseMoveEvent(QMouseEvent* event) {
    if (offered_ && drag_.Moved(*this, *event, offered_())) return;
    QFrame::mouseMoveEvent(event);
}

void PreviewSwatch::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination keys = event->keyCombination();
    if (event->matches(QKeySequence::Copy) && offered_) {
        QGuiApplication::clipboard()->setMimeData(platform::NewColorClipboardData(offered_()));
    } else if (keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)) {
        if (offeredText_) CopyText(offeredText_());
    } else if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (keys == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) ||
               keys == QKeyCombination(Qt::Key_Menu)) {
        // On X11 the Menu key also arrives as a context-menu event, first: the menu is open by
        // then and has this key, so it opens once.
        ShowMenu(mapToGlobal(contentsRect().center()));
    } else {
        QFrame::keyPressEvent(event);
    }
}

void PreviewSwatch::Paste() {
    if (!reader_) reader_ = platform::ClipboardReaderOfThisSession();
    reader_->ReadColor([this](platform::PasteResult pasted) {
        if (const auto* color = std::get_if<SrgbColor>(&pasted)) {
            emit ColorTaken(*color);
        } else {
            emit PasteRefused(std::get<platform::PasteRefusal>(pasted));
        }
    });
}

void PreviewSwatch::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard it opens over the swatch, as it does from Shift+F10.
    ShowMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                         : mapToGlobal(contentsRect().center()));
}

void PreviewSwatch::ShowMenu(QPoint at) {
    if (!menuGroups_ || (menu_ != nullptr && menu_->isVisible())) return;
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
        menu_->setObjectName(QStringLiteral("PreviewMenu"));
    }
    menu_->clear();
    for (const std::vector<MenuEntry>& group : menuGroups_()) {
        if (!menu_->isEmpty()) menu_->addSeparator();
        for (const MenuEntry& entry : group) {
            // An "&" in a text is shown as it is, never taken for an access key.
            QString text = QString::fromStdString(entry.text);
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
            connect(menu_->addAction(text), &QAction::triggered, this, entry.chosen);
        }
    }
    menu_->popup(at);
}

void PreviewSwatch::CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setMimeData(platform::NewTextClipboardData(text));
}

std::optional<SrgbColor> PreviewSwatch::Dropped(const QDropEvent& event) const {
    // Its own color dropped back would go through the texts as whole bytes, which changes a color
    // that is not: a drag that ends where it began changes nothing.
    if (event.source() == this || !(event.possibleActions() & Qt::CopyAction)) return std::nullopt;
    return platform::ColorFromMimeData(event.mimeData());
}

void PreviewSwatch::dragEnterEvent(QDragEnterEvent* event) {
    const std::optional<SrgbColor> color = Dropped(*event);
    if (!color) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    ShowDropping(color);
}

void PreviewSwatch::dragLeaveEvent(QDragLeaveEvent* event) {
    ShowDropping(std::nullopt);
    QFrame::dragLeaveEvent(event);
}

void PreviewSwatch::ShowDropping(std::optional<SrgbColor> dropping) {
    dropping_ = dropping;
    update();
}

void PreviewSwatch::dropEvent(QDropEvent* event) {
    // A drag's data stay what they were as it entered, where they were read: they are not
    // fetched from the dragging program a second time.
    const std::optional<SrgbColor> color = dropping_;
    ShowDropping(std::nullopt);
    if (!color) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit ColorTaken(*color);
}

}  // namespace tintwright
