#pragma once
// Picture1, the preview: a sunken box that paints the last swatch drawn on it (the outer color,
// the inner color as a filled box) whenever it is exposed, so covering it loses nothing. It takes
// the focus, and shows a focus frame on its border while it has it, or while a drag that it would
// take is over it.
//
// A color leaves it and enters it in Qt's conventions (qt_color_transfer.h): a drag out of it,
// or Ctrl+C while it has the focus, gives the color its window offers; a color dropped on it, or
// a color or color text pasted with Ctrl+V, is handed to the window by ColorTaken. A drop of its
// own drag, or data that hold no color, change nothing; a drag whose data cannot be a color is
// refused as it enters, and the data it took are read once, there, never again at the drop. A
// paste is read by the session's ClipboardReader, so an owner of the clipboard that never
// answers holds nothing up: the paste ends within the reader's bound, and one that gives no
// color is told by PasteRefused.

#include <QFrame>
#include <QImage>
#include <functional>

#include <memory>
#include <optional>

#include "panels/panel_form.h"
#include "platform/clipboard_reader.h"
#include "platform/qt/qt_color_transfer.h"

namespace tintwright {

class PreviewSwatch : public QFrame {
    Q_OBJECT
  public:
    explicit PreviewSwatch(QWidget* parent);

    // The inner drawing area in twips.
    SwatchArea InnerArea() const;
    void Draw(const Swatch& swatch);

    // What the inner area shows, pixel for pixel.
    const QImage& Image() const { return image_; }

    // The color a drag or a copy gives, asked for at that moment; without it, neither starts.
    void SetOfferedColor(std::function<PackedColor()> offered) { offered_ = std::move(offered); }

    // What reads the clipboard for a paste: the session's unless a test gives its own.
    void SetClipboardReader(std::unique_ptr<platform::ClipboardReader> reader) {
        reader_ = std::move(reader);
    }

  signals:
    void ColorTaken(PackedColor color);
    void PasteRefused(platform::PasteRefusal why);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Render();
    // The color a drop would give: none for a drop of the preview's own drag.
    std::optional<PackedColor> Dropped(const QDropEvent& event) const;
    void ShowDropping(std::optional<PackedColor> dropping);
    void Paste();

    Swatch swatch_;
    bool drawn_ = false;
    QImage image_;
    std::optional<PackedColor> dropping_;  // the color of a drag over it that it would take
    std::function<PackedColor()> offered_;
    std::unique_ptr<platform::ClipboardReader> reader_;  // made at the first paste
    platform::ColorDrag drag_;
};

}  // namespace tintwright
