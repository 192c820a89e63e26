// Every frame of the main window as it is painted: the caption sits on the border line, and
// every control of the frame lies inside both the frame's contents rectangle and the border the
// user sees. Registered twice, at Qt's scale factor 1 and 2.

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <utility>

#include "main_window/main_form_layout.h"
#include "tests/main_window/form_fixture.h"

using tintwright::ControlEntry;
using tintwright::ControlKind;
using tintwright::kMainFormControls;
using tintwright::testing::FormFixture;

namespace {

// Below this gray level a pixel is caption ink; the border's shades stay well above it.
constexpr int kInkGray = 110;
// The border is looked for this many pixels in from the frame's right edge, clear of the
// caption at the left and of the rounded corners some styles draw.
constexpr int kScanInset = 4;

// The painted border in device pixels: the first row or column, seen from each edge, whose
// pixel differs from the window's background.
struct Border {
    int top = -1, bottom = -1, left = -1, right = -1;
};

bool Painted(const QImage& image, int x, int y, QRgb background) {
    return image.pixel(x, y) != background;
}

Border FindBorder(const QImage& image, QRgb background) {
    Border b;
    const int x = image.width() - 1 - kScanInset;
    for (int y = 0; y < image.height() && b.top < 0; ++y) {
        if (Painted(image, x, y, background)) b.top = y;
    }
    for (int y = image.height() - 1; y >= 0 && b.bottom < 0; --y) {
        if (Painted(image, x, y, background)) b.bottom = y;
    }
    const int y = (b.top + b.bottom) / 2;
    for (int x0 = 0; x0 < image.width() && b.left < 0; ++x0) {
        if (Painted(image, x0, y, background)) b.left = x0;
    }
    for (int x0 = image.width() - 1; x0 >= 0 && b.right < 0; --x0) {
        if (Painted(image, x0, y, background)) b.right = x0;
    }
    return b;
}

// The rows, in device pixels, that hold caption ink above the frame's first control.
std::pair<int, int> CaptionRows(const QImage& image, int belowRow) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < belowRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < kInkGray) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The frames as the window is designed, each with the number of controls it holds.
constexpr std::pair<const char*, int> kDesignedFrames[] = {
    {"Frame1", 9}, {"Frame2", 8},  {"Frame3", 7}, {"Frame9", 3}, {"Frame4", 9},
    {"Frame5", 7}, {"Frame10", 7}, {"Frame6", 2}, {"Frame7", 2}, {"Frame8", 1},
};

}  // namespace

class FrameCaptionTest : public QObject {
    Q_OBJECT
  private slots:
    // The window's frames are the table's, and the frames designed here are among them.
    void everyFrameIsChecked() {
        FormFixture f;
        QStringList made;
        for (const QGroupBox* frame : f.form.findChildren<QGroupBox*>()) {
            made << frame->objectName();
        }
        made.sort();
        QStringList frames;
        for (const ControlEntry& entry : kMainFormControls) {
            if (entry.kind == ControlKind::Frame) frames << QString::fromUtf8(entry.name);
        }
        frames.sort();
        QCOMPARE(made, frames);
        for (const auto& [name, controls] : kDesignedFrames) {
            QVERIFY2(made.contains(QLatin1String(name)), name);
        }
    }

    // Every frame of the table, with the controls it is designed to hold (those of a frame not
    // designed here, a panel added later, as the table has them).
    void captionOnTheLineAndControlsInside_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("controls");
        for (const ControlEntry& frame : kMainFormControls) {
            if (frame.kind != ControlKind::Frame) continue;
            int controls = 0;
            for (const ControlEntry& entry : kMainFormControls) {
                if (entry.container == frame.name) ++controls;
            }
            for (const auto& [name, designed] : kDesignedFrames) {
                if (frame.name == name) controls = designed;
            }
            QTest::newRow(frame.caption.data()) << QString::fromUtf8(frame.name) << controls;
        }
    }

    void captionOnTheLineAndControlsInside() {
        QFETCH(QString, name);
        QFETCH(int, controls);
        FormFixture f;
        auto* frame = qobject_cast<QGroupBox*>(f.form.Control(name.toStdString()));
        QVERIFY(frame);
        const QImage image = frame->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        QCOMPARE(scale, qApp->devicePixelRatio());
        const Border border = FindBorder(image, frame->palette().color(QPalette::Window).rgb());
        QVERIFY(border.top >= 0 && border.left >= 0);

        const QList<QWidget*> children =
            frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), controls);
        int firstTop = frame->height();
        for (const QWidget* child : children) {
            const QRect place = child->geometry();
            const QString what = child->objectName();
            QVERIFY2(frame->contentsRect().contains(place), qPrintable(what));
            QVERIFY2(place.top() * scale > border.top, qPrintable(what));
            QVERIFY2(place.left() * scale > border.left, qPrintable(what));
            QVERIFY2((place.right() + 1) * scale <= border.right, qPrintable(what));
            QVERIFY2((place.bottom() + 1) * scale <= border.bottom, qPrintable(what));
            firstTop = qMin(firstTop, place.top());
        }

        const auto [inkTop, inkBottom] = CaptionRows(image, static_cast<int>(firstTop * scale));
        QVERIFY(inkTop >= 0);
        QVERIFY2(inkTop < border.top && border.top < inkBottom,
                 qPrintable(QStringLiteral("caption rows %1-%2, border at row %3")
                                .arg(inkTop)
                                .arg(inkBottom)
                                .arg(border.top)));
    }
};

QTEST_MAIN(FrameCaptionTest)
#include "frame_caption_test.moc"
