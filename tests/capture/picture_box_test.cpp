// The precise picker in the capture window, on a scripted desktop of 1600 x 1200: a checkerboard
// of two colors, one pixel of a third at (804, 600). The fit view shows 4 x 4 copy pixels in each
// picture pixel, the smallest zoom is 1/2. Every expected color is worked out by hand below.

#include <QAccessible>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "capture/picture_box.h"
#include "capture/screen_cap.h"
#include "tests/capture/screen_cap_fixture.h"

using tintwright::PackedColor;
using tintwright::PictureBox;
using tintwright::testing::MoveOver;

namespace {

constexpr QRgb kEven = qRgb(0x20, 0x40, 0x80);  // where x + y is even
constexpr QRgb kOdd = qRgb(0xE0, 0xC0, 0x60);
constexpr QRgb kUnique = qRgb(0x12, 0xE0, 0x7B);
constexpr QPoint kUniqueAt(804, 600);  // an even place
// The fit view's picture pixel that holds it, covering copy pixels 804-807 and 600-603.
constexpr QPoint kUniqueInFit(201, 150);

PackedColor Packed(QRgb rgb) { return qRed(rgb) + qGreen(rgb) * 256 + qBlue(rgb) * 65536; }

QImage Checkerboard() {
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = (x + y) % 2 == 0 ? kEven : kOdd;
    }
    image.setPixel(kUniqueAt, kUnique);
    return image;
}

}  // namespace

class PictureBoxTest : public tintwright::testing::CaptureWindows {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void fit_view_picks_the_blend();
    void wheel_zooms_about_the_pointer_and_a_click_picks_the_pixel_data();
    void wheel_zooms_about_the_pointer_and_a_click_picks_the_pixel();
    void a_touchpad_burst_is_one_step();
    void arrow_keys_from_the_centre_reach_the_pixel();
    void zoom_keys_zoom_about_the_pick_point_and_pick_nothing();
    void mark_and_label_never_change_a_picked_color();
    void the_mark_is_never_cut_off_at_the_edge();
    void grid_lines_stand_out_from_any_pixels_data();
    void grid_lines_stand_out_from_any_pixels();
    void hover_follows_the_same_rule_once_a_frame();
    void description_and_tooltip_say_what_is_shown();
    void focus_frame_is_on_the_border();
    void grab_screen_again_starts_at_the_fit_view();

  private:
    PictureBox& Grab() { return cap_->Grab(); }
    void Wheel(QPoint inPicture, int angle, quint64 atMs = 0);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickAt(QPoint inPicture) {
        QTest::mouseClick(&Grab(), Qt::LeftButton, {}, InPicture(inPicture.x(), inPicture.y()));
    }
};

void PictureBoxTest::init() {
    QVERIFY(ShowWindows());
    screen_.SetImage(Checkerboard());
    cap_->GrabScreenClicked();
    QVERIFY(!Grab().Copy().isNull());
}

void PictureBoxTest::cleanup() { CloseWindows(); }

void PictureBoxTest::Wheel(QPoint inPicture, int angle, quint64 atMs) {
    const QPointF at(InPicture(inPicture.x(), inPicture.y()));
    QWheelEvent wheel(at, Grab().mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(atMs);
    QApplication::sendEvent(&Grab(), &wheel);
}

void PictureBoxTest::Key(int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&Grab(), &press);
}

void PictureBoxTest::fit_view_picks_the_blend() {
    // Each picture pixel is 8 of each color: (0x20 + 0xE0) / 2, (0x40 + 0xC0) / 2, (0x80 + 0x60)
    // / 2.
    ClickAt({10, 10});
    QCOMPARE(cap_->PickedColor(), Packed(qRgb(128, 128, 112)));
    // The unique pixel's 16: 7 even, 8 odd and it: (7 * 32 + 8 * 224 + 18) / 16 = 127.125,
    // (7 * 64 + 8 * 192 + 224) / 16 = 138, (7 * 128 + 8 * 96 + 123) / 16 = 111.69.
    ClickAt(kUniqueInFit);
    QCOMPARE(cap_->PickedColor(), Packed(qRgb(127, 138, 112)));
    QVERIFY(!Grab().CurrentView().zoom);
}

void PictureBoxTest::wheel_zooms_about_the_pointer_and_a_click_picks_the_pixel_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QRgb>("picked");
    // At 1/2 the view starts at copy pixel 804 - 2 * 201 = 402 across, 600 - 2 * 150 down, so
    // the pixel under the pointer averages copy pixels 804-805 and 600-601: the unique one, two odd
    // and one even, (18 + 2 * 224 + 32) / 4 = 124.5 to even, (224 + 384 + 64) / 4,
    // (123 + 192 + 128) / 4 = 110.75.
    QTest::newRow("1/2: the average shown") << 1 << -1 << qRgb(124, 168, 111);
    QTest::newRow("one to one") << 2 << 0 << kUnique;
    QTest::newRow("16 times") << 6 << 4 << kUnique;
    QTest::newRow("32 times, and on") << 9 << 5 << kUnique;
}

void PictureBoxTest::wheel_zooms_about_the_pointer_and_a_click_picks_the_pixel() {
    QFETCH(int, notches);
    QFETCH(int, exponent);
    QFETCH(QRgb, picked);
    // All over the unique pixel: out (nothing: the fit view is the widest), in one notch at a
    // time, then one out and one in again.
    Wheel(kUniqueInFit, -120);
    for (int i = 0; i < notches; ++i) Wheel(kUniqueInFit, 120);
    Wheel(kUniqueInFit, -120);
    Wheel(kUniqueInFit, 120);
    QCOMPARE(Grab().CurrentView().zoom->exponent, exponent);
    QSignalSpy spy(&Grab(), &PictureBox::Picked);
    ClickAt(kUniqueInFit);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(cap_->PickedColor(), Packed(picked));
    // The view shows square pixels: the copy's pixel one square to the right is odd.
    if (exponent >= 0) {
        ClickAt(kUniqueInFit + QPoint(1 << exponent, 0));
        QCOMPARE(cap_->PickedColor(), Packed(kOdd));
    }
}

void PictureBoxTest::a_touchpad_burst_is_one_step() {
    Wheel(kUniqueInFit, 40, 1000);
    Wheel(kUniqueInFit, 40, 1010);
    QVERIFY(!Grab().CurrentView().zoom);
    Wheel(kUniqueInFit, 40, 1020);
    QCOMPARE(Grab().CurrentView().zoom->exponent, -1);
    // Half a notch, then a pause of more than 200 ms: the half is dropped.
    Wheel(kUniqueInFit, 60, 2000);
    Wheel(kUniqueInFit, 60, 2300);
    QCOMPARE(Grab().CurrentView().zoom->exponent, -1);
}

void PictureBoxTest::arrow_keys_from_the_centre_reach_the_pixel() {
    // With no pick point `+` zooms about the centre, picture pixel (200, 150) = copy (800, 600).
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(Grab().CurrentView().zoom->exponent, 0);
    QSignalSpy picked(&Grab(), &PictureBox::Picked);
    QSignalSpy hovered(&Grab(), &PictureBox::Hovered);
    // The first arrow picks there, (800, 600), even; each one after moves by one copy pixel.
    Key(Qt::Key_Right);
    QCOMPARE(cap_->PickedColor(), Packed(kEven));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
    QCOMPARE(cap_->PickedColor(), Packed(kOdd));  // (803, 600)
    Key(Qt::Key_Right);
    QCOMPARE(cap_->PickedColor(), Packed(kUnique));
    QCOMPARE(cap_->HoveredColor(), Packed(kUnique));
    QCOMPARE(picked.count(), 5);
    QCOMPARE(hovered.count(), 5);
    // Shift moves by ten: to (814, 610), even, and back.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(cap_->PickedColor(), Packed(kEven));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(cap_->PickedColor(), Packed(kUnique));
    QVERIFY(Grab().accessibleDescription().contains(QLatin1String("#12E07B at 804, 600")));
    // Enter is Ok, with the unique pixel.
    Key(Qt::Key_Return);
    QCOMPARE(accepted_, std::vector<PackedColor>{Packed(kUnique)});
}

void PictureBoxTest::zoom_keys_zoom_about_the_pick_point_and_pick_nothing() {
    // Picked in the fit view: its point is the picture pixel's centre, copy (806, 602).
    ClickAt(kUniqueInFit);
    const PackedColor blend = cap_->PickedColor();
    QSignalSpy picked(&Grab(), &PictureBox::Picked);
    Key(Qt::Key_Equal);
    // 1/2 about it, still at picture (201.5, 150.5): from copy pixel 806 - 403 = 403, 602 - 301.
    QCOMPARE(Grab().CurrentView().zoom->exponent, -1);
    QCOMPARE(Grab().CurrentView().left, 403 * 32);
    QCOMPARE(Grab().CurrentView().top, 301 * 32);
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    QCOMPARE(Grab().CurrentView().zoom->exponent, 1);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(Grab().CurrentView().zoom->exponent, 0);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    QVERIFY(!Grab().CurrentView().zoom);  // below the smallest step: the fit view
    Key(Qt::Key_Plus);
    Key(Qt::Key_0);
    QVERIFY(!Grab().CurrentView().zoom);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(cap_->PickedColor(), blend);
}

void PictureBoxTest::mark_and_label_never_change_a_picked_color() {
    for (int i = 0; i < 6; ++i) Wheel(kUniqueInFit, 120);
    QCOMPARE(Grab().CurrentView().zoom->exponent, 4);
    ClickAt(kUniqueInFit);
    QCOMPARE(cap_->PickedColor(), Packed(kUnique));
    // At 16 times the view starts at 804 * 16 - 201 = 12663 cells of 2 units (791.44 copy
    // pixels) across, 600 * 16 - 150 = 9450 cells down (590.63): the unique pixel's square is
    // picture pixels 201-216 and 150-165. The label stands in the top-left corner, away from it.
    const QImage painted =
        Grab().grab(Grab().contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = Grab().Picture();
    QCOMPARE(painted.pixel(200, 150), qRgb(0, 0, 0));
    QCOMPARE(painted.pixel(199, 150), qRgb(255, 255, 255));
    int labelled = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) labelled += painted.pixel(x, y) != picture.pixel(x, y);
    }
    QVERIFY2(labelled > 100, "no label in the top-left corner");
    // On the mark, picture (200, 150) and (199, 151): copy pixel (803, 600), odd. On the label:
    // copy pixel 791 fills picture columns 0-8 (its square starts at -7), 792 the next 16, and
    // row 6 is copy row 591: (791, 591) even, (792, 591) odd.
    ClickAt({200, 150});
    QCOMPARE(cap_->PickedColor(), Packed(kOdd));
    ClickAt({199, 151});
    QCOMPARE(cap_->PickedColor(), Packed(kOdd));
    ClickAt({6, 6});
    QCOMPARE(cap_->PickedColor(), Packed(kEven));
    ClickAt({10, 6});
    QCOMPARE(cap_->PickedColor(), Packed(kOdd));
}

// At 16 times the pick point moved left until the view scrolls, then `+`: at 32 times the view
// shows the pick point's square whole with both of its mark's rings, black then white, just
// inside its left edge. On at the copy's left edge, where the view can go no further, the rings
// lie inside the square.
void PictureBoxTest::the_mark_is_never_cut_off_at_the_edge() {
    ClickAt(kUniqueInFit);  // copy (806, 602), the centre of the fit view's picture pixel
    for (int i = 0; i < 6; ++i) Key(Qt::Key_Plus);
    QCOMPARE(Grab().CurrentView().zoom->exponent, 4);
    // 50 copy pixels left, 800 picture pixels: the view has scrolled.
    for (int i = 0; i < 5; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(Grab().accessibleDescription().endsWith(QLatin1String(" at 756, 602.")));
    Key(Qt::Key_Plus);
    QCOMPARE(Grab().CurrentView().zoom->exponent, 5);
    // At 32 times a view unit is a picture pixel.
    const auto squareAt = [this](int copyX, int copyY) {
        return QPoint(copyX * 32 - static_cast<int>(Grab().CurrentView().left),
                      copyY * 32 - static_cast<int>(Grab().CurrentView().top));
    };
    const auto painted = [this] {
        return Grab().grab(Grab().contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QPoint square = squareAt(756, 602);
    QCOMPARE(square.x(), 2);
    QVERIFY(square.y() >= 2 && square.y() + 34 <= 300);
    QImage shown = painted();
    for (int y = square.y() - 1; y <= square.y() + 32; ++y) {
        QCOMPARE(shown.pixel(1, y), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(0, y), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(34, y), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(35, y), qRgb(255, 255, 255));
    }
    for (int x = 1; x <= 34; ++x) {
        QCOMPARE(shown.pixel(x, square.y() - 1), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(x, square.y() + 32), qRgb(0, 0, 0));
    }

    // To copy pixel (0, 602), even: the view stops at the copy's edge.
    for (int i = 0; i < 76; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(Grab().accessibleDescription().endsWith(QLatin1String(" at 0, 602.")));
    QCOMPARE(Grab().CurrentView().left, 0);
    const QPoint edge = squareAt(0, 602);
    QCOMPARE(edge.x(), 0);
    shown = painted();
    const int middle = edge.y() + 16;
    QCOMPARE(shown.pixel(0, middle), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(1, middle), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(2, middle), kEven);
    QCOMPARE(shown.pixel(31, middle), kEven);
    QCOMPARE(shown.pixel(32, middle), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(33, middle), qRgb(255, 255, 255));
}

void PictureBoxTest::grid_lines_stand_out_from_any_pixels_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("exponent");
    for (const char* desktop : {"gray", "black", "white", "checkerboard"}) {
        for (const int exponent : {3, 4, 5}) {
            QTest::addRow("%s, %d times", desktop, 1 << exponent)
                << QString::fromLatin1(desktop) << exponent;
        }
    }
}

// Every edge of every copy pixel shows: along each grid line, between each two lines that cross
// it, some pixel of the line lies at least a quarter of the luminance range from the pixels on
// both sides of it. On one gray (#808080, where a gray line vanishes), black, white, and a
// checkerboard of black and white pixels, where a line has a dark side and a bright one.
void PictureBoxTest::grid_lines_stand_out_from_any_pixels() {
    QFETCH(QString, desktop);
    QFETCH(int, exponent);
    QImage copy(1600, 1200, QImage::Format_RGB32);
    const QRgb plain = desktop == QLatin1String("gray")    ? qRgb(0x80, 0x80, 0x80)
                       : desktop == QLatin1String("white") ? qRgb(255, 255, 255)
                                                           : qRgb(0, 0, 0);
    copy.fill(plain);
    if (desktop == QLatin1String("checkerboard")) {
        for (int y = 0; y < copy.height(); ++y) {
            for (int x = (y + 1) % 2; x < copy.width(); x += 2)
                copy.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    screen_.SetImage(copy);
    cap_->GrabScreenClicked();
    // From the whole desktop: 1/2, 1, 2, 4, then on to 2^exponent.
    for (int i = 0; i < exponent + 2; ++i) Key(Qt::Key_Plus);
    const tintwright::View view = Grab().CurrentView();
    QCOMPARE(view.zoom->exponent, exponent);
    const QImage painted =
        Grab().grab(Grab().contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = Grab().Picture();
    QCOMPARE(painted.size(), picture.size());

    // Relative luminance, as WCAG has it: sRGB undone, then weighed.
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int byte) {
            const double c = byte / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) +
               0.0722 * linear(qBlue(rgb));
    };
    // The grid lines lie on the copy pixels' first columns and rows: where the view's top-left
    // plus a pixel's 32 / 2^exponent parts of a copy pixel (a view's unit) is whole.
    const int per = 32 >> exponent;
    const auto edges = [per](std::int64_t origin, int length) {
        std::vector<int> at;
        for (int i = 0; i < length; ++i) {
            if ((origin + i * per) % 32 == 0) at.push_back(i);
        }
        return at;
    };
    const std::vector<int> columns = edges(view.left, painted.width());
    const std::vector<int> rows = edges(view.top, painted.height());
    QVERIFY(columns.size() >= std::size_t(painted.width() >> exponent));
    // With nothing picked the zoom label stands in the top-left corner, well inside this.
    const QRect labelCorner(0, 0, 120, 40);
    const auto onGrid = [&](int x, int y) {
        return std::binary_search(columns.begin(), columns.end(), x) ||
               std::binary_search(rows.begin(), rows.end(), y);
    };
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (labelCorner.contains(x, y) || onGrid(x, y)) continue;
            QVERIFY2(painted.pixel(x, y) == picture.pixel(x, y),
                     qPrintable(QStringLiteral("a mark off the grid at %1, %2").arg(x).arg(y)));
        }
    }

    // One line's pixels, `across` it from its sides (x - 1 and x + 1 for a column), along it
    // between each two crossing lines.
    const auto check = [&](const std::vector<int>& lines, const std::vector<int>& crossing,
                           auto at) -> QString {
        for (const int line : lines) {
            if (line == 0) continue;  // at the picture's edge it has one side only
            for (std::size_t c = 1; c < crossing.size(); ++c) {
                const int from = crossing[c - 1] + 1;
                if (labelCorner.contains(at(line, from)) ||
                    labelCorner.contains(at(line + 1, from))) {
                    continue;
                }
                bool shows = false;
                for (int along = from; along < crossing[c]; ++along) {
                    const double on = luminance(painted.pixel(at(line, along)));
                    const double before = luminance(painted.pixel(at(line - 1, along)));
                    const double after = luminance(painted.pixel(at(line + 1, along)));
                    shows =
                        shows || (std::abs(on - before) >= 0.25 && std::abs(on - after) >= 0.25);
                }
                if (!shows) {
                    return QStringLiteral("line %1 does not stand out between %2 and %3")
                        .arg(line)
                        .arg(crossing[c - 1])
                        .arg(crossing[c]);
                }
            }
        }
        return {};
    };
    const QString byColumn =
        check(columns, rows, [](int line, int along) { return QPoint(line, along); });
    QVERIFY2(byColumn.isEmpty(), qPrintable(QStringLiteral("column ") + byColumn));
    const QString byRow =
        check(rows, columns, [](int line, int along) { return QPoint(along, line); });
    QVERIFY2(byRow.isEmpty(), qPrintable(QStringLiteral("row ") + byRow));
}

void PictureBoxTest::hover_follows_the_same_rule_once_a_frame() {
    for (int i = 0; i < 2; ++i) Wheel(kUniqueInFit, 120);
    QSignalSpy hovered(&Grab(), &PictureBox::Hovered);
    // A burst of moves handled at once ends on the unique pixel: one hover, its color.
    for (int x = 100; x < 201; ++x) MoveOver(Grab(), InPicture(x, 150));
    MoveOver(Grab(), InPicture(kUniqueInFit.x(), kUniqueInFit.y()));
    QCOMPARE(hovered.count(), 0);
    QTRY_COMPARE(hovered.count(), 1);
    QCOMPARE(cap_->HoveredColor(), Packed(kUnique));
    // Another burst at once: its hover waits for the next frame, then shows the last position.
    for (int x = 0; x < 50; ++x) MoveOver(Grab(), InPicture(x, 151));
    QTRY_COMPARE(hovered.count(), 2);
    QTest::qWait(50);  // no further hover comes for that burst
    QCOMPARE(hovered.count(), 2);
    // Copy (804 - 201 + 49, 601), odd.
    QCOMPARE(cap_->HoveredColor(), Packed(kOdd));
    QCOMPARE(cap_->PickedColor(), 0);
}

void PictureBoxTest::description_and_tooltip_say_what_is_shown() {
    QCOMPARE(Grab().accessibleDescription(), QStringLiteral("The whole desktop. Nothing picked."));
    for (int i = 0; i < 6; ++i) Wheel(kUniqueInFit, 120);
    ClickAt(kUniqueInFit);
    QCOMPARE(Grab().accessibleDescription(),
             QStringLiteral("Zoom 16x. Picked #12E07B at 804, 600."));
    // Where the copy is the rectangle around monitors that start off the corner, the desktop's
    // coordinates are given.
    QImage offCorner = Checkerboard();
    offCorner.setOffset({1920, 40});
    screen_.SetImage(offCorner);
    cap_->GrabScreenClicked();
    for (int i = 0; i < 6; ++i) Wheel(kUniqueInFit, 120);
    ClickAt(kUniqueInFit);
    QCOMPARE(Grab().accessibleDescription(),
             QStringLiteral("Zoom 16x. Picked #12E07B at 2724, 640."));
    const QString tip = Grab().toolTip();
    for (const char* key : {"Wheel", "+ or =", "-", "0", "arrow", "Shift", "Enter"}) {
        QVERIFY2(tip.contains(QLatin1String(key)), key);
    }
}

void PictureBoxTest::focus_frame_is_on_the_border() {
    cap_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(cap_.get()));
    const auto border = [this] {
        // The picture's top-left corner in the box, one pixel in from it on the border.
        return Grab().grab().toImage().pixelColor(Grab().contentsRect().topLeft() - QPoint(1, 1));
    };
    Grab().setFocus();
    QTRY_COMPARE(border(), Grab().palette().color(QPalette::Highlight));
    cap_->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
    QTRY_VERIFY(border() != Grab().palette().color(QPalette::Highlight));
}

void PictureBoxTest::grab_screen_again_starts_at_the_fit_view() {
    for (int i = 0; i < 4; ++i) Wheel(kUniqueInFit, 120);
    ClickAt(kUniqueInFit);
    cap_->GrabScreenClicked();
    QVERIFY(!Grab().CurrentView().zoom);
    QCOMPARE(Grab().accessibleDescription(), QStringLiteral("The whole desktop. Nothing picked."));
    // The swatch keeps its color, as after every capture.
    QCOMPARE(cap_->PickedColor(), Packed(kUnique));
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
