// Every control of the main window painted whole: what the style draws for a control, drawn once
// more without the clip of its box, leaves no ink outside the box, so nothing of it is cut off.
// That covers each frame's caption, each button's caption, the indicator and the caption of the
// check box and of every option button (with the focus shown, so that its focus frame counts
// too) and each label's caption; each text box holds a line of its font, and every control lies
// inside its frame or the window. Registered at Qt's scale factors 1, 1.5 and 2.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QtMath>

#include "main_window/main_form_layout.h"
#include "main_window/preview_swatch.h"
#include "main_window/wrapping_option.h"
#include "tests/main_window/form_fixture.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

// Room around the box, in logical pixels, where ink that the box would cut off shows.
constexpr int kMargin = 4;
// A color that no style paints with: every pixel still of this color was left untouched.
const QRgb kUntouched = qRgb(0x12, 0xEF, 0x34);

// The option a widget paints itself with. initStyleOption is protected: it is reached through a
// member pointer formed inside a class derived from the widget's.
template <typename Widget, typename Option>
Option OwnOption(const Widget& widget) {
    struct Reach : Widget {
        static Option Of(const Widget& w) {
            Option option;
            (w.*(&Reach::initStyleOption))(&option);
            return option;
        }
    };
    return Reach::Of(widget);
}

// The focus shown as the keyboard shows it, so that a focus frame is drawn as well.
template <typename Option>
Option Focused(Option option) {
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return option;
}

// Draws the control as its paint event does, with the painter at the box's top-left corner.
// False for a control whose drawing is its box itself (a text box's panel, the preview).
bool DrawAsItself(QPainter& painter, const QWidget& control) {
    const QStyle& style = *control.style();
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        const auto option = OwnOption<QGroupBox, QStyleOptionGroupBox>(*frame);
        style.drawComplexControl(QStyle::CC_GroupBox, &option, &painter, frame);
    } else if (auto* option = qobject_cast<const WrappingOption*>(&control)) {
        const QStyleOptionButton focused = Focused(option->PaintOption());
        style.drawControl(QStyle::CE_RadioButton, &focused, &painter, option);
    } else if (auto* check = qobject_cast<const QCheckBox*>(&control)) {
        const auto focused = Focused(OwnOption<QCheckBox, QStyleOptionButton>(*check));
        style.drawControl(QStyle::CE_CheckBox, &focused, &painter, check);
    } else if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        const auto focused = Focused(OwnOption<QPushButton, QStyleOptionButton>(*button));
        style.drawControl(QStyle::CE_PushButton, &focused, &painter, button);
    } else if (auto* label = qobject_cast<const QLabel*>(&control)) {
        style.drawItemText(&painter, label->contentsRect(), label->alignment(), label->palette(),
                           label->isEnabled(), label->text(), label->foregroundRole());
    } else {
        return false;
    }
    return true;
}

// The control drawn into an image of its box and kMargin around it, at the window's scale.
QImage DrawnUnclipped(const QWidget& control) {
    const qreal scale = control.devicePixelRatioF();
    const QSizeF room = QSizeF(control.size() + QSize(2 * kMargin, 2 * kMargin)) * scale;
    QImage image(qCeil(room.width()), qCeil(room.height()), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kUntouched);
    QPainter painter(&image);
    painter.setFont(control.font());
    painter.setPen(control.palette().color(control.foregroundRole()));
    painter.translate(kMargin, kMargin);
    DrawAsItself(painter, control);
    return image;
}

// Where the ink lies that the box would cut off: the device pixels that the box does not touch,
// once drawn on. Empty when there is none.
QString InkOutside(const QImage& image, const QSize& box) {
    const qreal scale = image.devicePixelRatio();
    const QRect inside(QPoint(qFloor(kMargin * scale), qFloor(kMargin * scale)),
                       QPoint(qCeil((kMargin + box.width()) * scale) - 1,
                              qCeil((kMargin + box.height()) * scale) - 1));
    int count = 0;
    QPoint first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inside.contains(x, y) || image.pixel(x, y) == kUntouched) continue;
            if (count++ == 0) first = QPoint(x, y) - inside.topLeft();
        }
    }
    if (count == 0) return {};
    return QStringLiteral(
               "%1 device pixels drawn outside the box of %2 x %3, the first at (%4, %5)")
        .arg(count)
        .arg(box.width())
        .arg(box.height())
        .arg(first.x())
        .arg(first.y());
}

}  // namespace

class ControlFitTest : public QObject {
    Q_OBJECT
  private slots:
    void everyControlIsPaintedWhole_data() {
        QTest::addColumn<QString>("name");
        for (const ControlEntry& entry : MainFormControls()) {
            QTest::newRow(entry.name.data()) << QString::fromUtf8(entry.name);
        }
    }

    void everyControlIsPaintedWhole() {
        QFETCH(QString, name);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QWidget* control = f.form.Control(name.toStdString());
        QVERIFY(control);
        QCOMPARE(control->devicePixelRatioF(), qApp->devicePixelRatio());
        QVERIFY2(control->parentWidget()->contentsRect().contains(control->geometry()),
                 "the control passes the edge of its frame or the window");

        const QImage drawn = DrawnUnclipped(*control);
        const QString outside = InkOutside(drawn, control->size());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));

        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A caption too wide for its room is set closer, not smaller.
            QVERIFY(label->width() >= label->sizeHint().width());
            QCOMPARE(QFontInfo(label->font()).pixelSize(), QFontInfo(f.form.font()).pixelSize());
        }
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            const auto option = OwnOption<QLineEdit, QStyleOptionFrame>(*box);
            const QRect text =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            QVERIFY(text.height() >= box->fontMetrics().height());
        }
        if (auto* preview = qobject_cast<PreviewSwatch*>(control)) {
            QCOMPARE(preview->Image().size(), preview->contentsRect().size());
        }
    }

    // The test draws a control of every kind itself but the text boxes and the preview, whose
    // drawing is their box.
    void everyKindIsDrawnHere() {
        FormFixture f;
        for (const ControlEntry& entry : MainFormControls()) {
            const QWidget* control = f.form.Control(entry.name);
            QImage image(1, 1, QImage::Format_RGB32);
            QPainter painter(&image);
            const bool drawn = DrawAsItself(painter, *control);
            const bool itsBox =
                entry.kind == ControlKind::TextBox || entry.kind == ControlKind::Picture;
            QVERIFY2(drawn != itsBox, entry.name.data());
        }
    }
};

QTEST_MAIN(ControlFitTest)
#include "control_fit_test.moc"
