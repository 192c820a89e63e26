#include "capture/screen_cap.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "capture/color_swatch.h"
#include "capture/picture_box.h"
#include "tests/capture/area_average.h"
#include "tests/capture/screen_cap_fixture.h"
#include "tests/support/scripted_message_box.h"
#include "tests/support/scripted_screen_source.h"

using tintwright::PackedColor;
using tintwright::PictureBox;
using tintwright::ScreenCap;
namespace platform = tintwright::platform;
using tintwright::testing::HookedMessageBox;
using tintwright::testing::MoveOver;
using tintwright::testing::ShowRecorder;
using tintwright::testing::TwoColorScreen;

Q_DECLARE_METATYPE(platform::GrabStatus)

namespace {

PackedColor Packed(QRgb rgb) { return qRed(rgb) + qGreen(rgb) * 256 + qBlue(rgb) * 65536; }

}  // namespace

class ScreenCapTest : public tintwright::testing::CaptureWindows {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void window_has_its_caption_size_and_flags();
    void controls_have_their_texts_and_places();
    void focus_order_is_grab_then_buttons();
    void hint_fits_its_label_with_a_large_desktop_font();
    void centred_when_first_shown_only();
    void capture_scales_the_whole_screen_into_the_picture();
    void both_windows_hidden_at_the_copy_and_shown_main_first();
    void grab_screen_clicked_during_a_capture_does_nothing();
    void after_a_grab_the_picture_has_the_focus();
    void any_button_picks_data();
    void any_button_picks();
    void hover_shows_the_color_under_the_pointer();
    void outside_the_picture_both_keep_their_colors();
    void before_any_capture_a_click_picks_the_blank_background();
    void ok_hands_over_the_picked_color_and_hides();
    void ok_before_any_click_hands_over_black();
    void cancel_hides_only();
    void enter_presses_ok_and_escape_does_nothing();
    void shown_again_keeps_picture_and_swatches();
};

void ScreenCapTest::init() { QVERIFY(ShowWindows()); }

void ScreenCapTest::cleanup() { CloseWindows(); }

void ScreenCapTest::window_has_its_caption_size_and_flags() {
    QCOMPARE(cap_->objectName(), QStringLiteral("ScreenCap"));
    QCOMPARE(cap_->windowTitle(), QStringLiteral("Screen Capture"));
    QCOMPARE(cap_->size(), QSize(571, 315));
    QCOMPARE(cap_->minimumSize(), QSize(571, 315));
    QCOMPARE(cap_->maximumSize(), QSize(571, 315));
    const Qt::WindowFlags flags = cap_->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);  // a tool window stays out of the task bar
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!cap_->isModal());
    QCOMPARE(cap_->parentWidget(), nullptr);
}

void ScreenCapTest::controls_have_their_texts_and_places() {
    struct Control {
        const char* name;
        QRect place;
        const char* text;
    };
    const Control controls[] = {
        {"Command1", {44, 15, 74, 40}, "Grab Screen"},
        {"Label1",
         {7, 64, 151, 97},
         "Click \"Grab Screen\" to capture the current screen (Tintwright will be hidden), then "
         "pick a color by clicking on the box to the right."},
        {"ColorLabel1", {21, 188, 52, 39}, ""},
        {"ColorLabel2", {83, 188, 52, 39}, ""},
        {"Command2", {20, 241, 54, 33}, "&Ok"},
        {"Command3", {82, 241, 54, 33}, "&Cancel"},
        {"Grab", {162, 5, 404, 304}, nullptr},
    };
    for (const auto& c : controls) {
        auto* widget = cap_->findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(widget != nullptr, c.name);
        QCOMPARE(widget->geometry(), c.place);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), QString::fromUtf8(c.text));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), QString::fromUtf8(c.text));
        }
    }
    QVERIFY(cap_->findChild<QLabel*>(QStringLiteral("Label1"))->wordWrap());
    QVERIFY(cap_->findChild<QPushButton*>(QStringLiteral("Command2"))->isDefault());
    QVERIFY(!cap_->findChild<QPushButton*>(QStringLiteral("Command3"))->isDefault());
    for (const char* name : {"ColorLabel1", "ColorLabel2"}) {
        auto* swatch = cap_->findChild<tintwright::ColorSwatch*>(QString::fromLatin1(name));
        QVERIFY(swatch != nullptr);
        QCOMPARE(swatch->Color(), 0);
        QCOMPARE(swatch->frameShape(), QFrame::Box);
        QCOMPARE(swatch->lineWidth(), 1);
    }
    PictureBox& grab = cap_->Grab();
    QCOMPARE(grab.contentsRect().size(), QSize(400, 300));
    QCOMPARE(grab.Picture().size(), QSize(400, 300));
    QCOMPARE(grab.cursor().shape(), Qt::CrossCursor);
}

void ScreenCapTest::focus_order_is_grab_then_buttons() {
    QStringList order;
    QWidget* w = &cap_->Grab();
    for (int i = 0; i < 4; ++i) {
        order << w->objectName();
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus);
    }
    QCOMPARE(order, (QStringList{"Grab", "Command1", "Command2", "Command3"}));
    QCOMPARE(w, &cap_->Grab());
    QCOMPARE(cap_->focusWidget(), &cap_->Grab());
}

void ScreenCapTest::hint_fits_its_label_with_a_large_desktop_font() {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(14);
    QApplication::setFont(large);
    ScreenCap cap(mainForm_.get(), screen_, messages_, {});
    QApplication::setFont(desktop);
    const auto* label = cap.findChild<QLabel*>(QStringLiteral("Label1"));
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                           Qt::TextWordWrap, label->text());
    QVERIFY2(needed.height() <= label->height(), qPrintable(QString::number(needed.height())));
    QVERIFY(needed.width() <= label->width());
}

void ScreenCapTest::centred_when_first_shown_only() {
    // Placed before the window system adds its frame, so within the frame's width of the centre.
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY((cap_->geometry().center() - centre).manhattanLength() <= 8);
    cap_->hide();
    cap_->move(10, 20);
    cap_->show();
    QCOMPARE(cap_->pos(), QPoint(10, 20));
}

void ScreenCapTest::capture_scales_the_whole_screen_into_the_picture() {
    const QImage shot = TwoColorScreen(qRgb(255, 0, 0), qRgb(0, 0, 255));
    screen_.SetImage(shot);
    cap_->GrabScreenClicked();
    QCOMPARE(screen_.grabs(), 1);

    const QImage expected = tintwright::testing::AreaAverage(
        [&shot](int x, int y) { return shot.pixel(x, y); }, shot.size(), QSize(400, 300));
    QCOMPARE(cap_->Grab().Picture(), expected);
    const QImage& picture = cap_->Grab().Picture();
    QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(132, 299), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(133, 150), qRgb(128, 0, 128));  // half of each: 127.5 to even
    QCOMPARE(picture.pixel(399, 299), qRgb(0, 0, 255));
    QVERIFY(messages_.shown().empty());
}

void ScreenCapTest::both_windows_hidden_at_the_copy_and_shown_main_first() {
    std::optional<bool> mainVisible, capVisible;
    screen_.SetImage(TwoColorScreen(qRgb(1, 2, 3), qRgb(4, 5, 6)));
    screen_.SetOnGrab([&] {
        mainVisible = mainForm_->isVisible();
        capVisible = cap_->isVisible();
    });
    ShowRecorder recorder;
    mainForm_->installEventFilter(&recorder);
    cap_->installEventFilter(&recorder);
    cap_->GrabScreenClicked();
    QCOMPARE(mainVisible, std::optional<bool>(false));
    QCOMPARE(capVisible, std::optional<bool>(false));
    // The source waits for exactly these two to leave the screen before it copies.
    QCOMPARE(screen_.hiddenWindows(), (std::vector<const QWidget*>{mainForm_.get(), cap_.get()}));
    QCOMPARE(recorder.shown, (std::vector<QObject*>{mainForm_.get(), cap_.get()}));
    QVERIFY(mainForm_->isVisible());
    QVERIFY(cap_->isVisible());
}

// Two clicks queued before the first is handled: the second reaches the button while the first
// capture lets pending events run, and must not start a capture inside it.
void ScreenCapTest::grab_screen_clicked_during_a_capture_does_nothing() {
    screen_.SetImage(TwoColorScreen(qRgb(1, 2, 3), qRgb(4, 5, 6)));
    // Whether a window was on the screen at each copy.
    std::vector<bool> shownAtGrab;
    // The source lets pending events run while it waits for the windows to go, as the real one
    // does: that is where the queued second click arrives.
    screen_.SetOnGrab([&] {
        shownAtGrab.push_back(mainForm_->isVisible() || cap_->isVisible());
        QCoreApplication::processEvents();
    });
    auto* button = cap_->findChild<QPushButton*>(QStringLiteral("Command1"));
    const QPoint middle = button->rect().center();
    for (int click = 0; click < 2; ++click) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                button,
                new QMouseEvent(type, QPointF(middle), button->mapToGlobal(QPointF(middle)),
                                Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
    }
    QCoreApplication::processEvents();
    QCOMPARE(screen_.grabs(), 1);
    QCOMPARE(shownAtGrab, std::vector<bool>{false});
    QVERIFY(mainForm_->isVisible());
    QVERIFY(cap_->isVisible());

    // A click once the capture is over captures again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(screen_.grabs(), 2);
}

void ScreenCapTest::after_a_grab_the_picture_has_the_focus() {
    screen_.SetImage(TwoColorScreen(qRgb(1, 2, 3), qRgb(4, 5, 6)));
    cap_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(cap_.get()));
    auto* button = cap_->findChild<QPushButton*>(QStringLiteral("Command1"));
    // Pressed, the button takes the focus; the grab hands it on to the picture.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(screen_.grabs(), 1);
    QVERIFY(QTest::qWaitForWindowActive(cap_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), &cap_->Grab());
    // So its keys work straight away: `+` zooms in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    QVERIFY(cap_->Grab().CurrentView().zoom.has_value());

    // A grab that brings no picture leaves the focus where it was.
    screen_.SetStatus(platform::GrabStatus::Failed);
    button->setFocus();
    button->click();
    QCOMPARE(screen_.grabs(), 2);
    QCOMPARE(cap_->focusWidget(), button);
}

void ScreenCapTest::any_button_picks_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void ScreenCapTest::any_button_picks() {
    QFETCH(Qt::MouseButton, button);
    screen_.SetImage(TwoColorScreen(qRgb(0x33, 0x66, 0x99), qRgb(0xFF, 0xFF, 0xFF)));
    cap_->GrabScreenClicked();
    QTest::mousePress(&cap_->Grab(), button, Qt::ShiftModifier, InPicture(5, 7));
    QCOMPARE(cap_->PickedColor(), 0x996633);
    QTest::mouseRelease(&cap_->Grab(), button, Qt::ShiftModifier, InPicture(5, 7));
    QTest::mousePress(&cap_->Grab(), button, {}, InPicture(133, 0));
    QCOMPARE(cap_->PickedColor(), Packed(cap_->Grab().Picture().pixel(133, 0)));
    QCOMPARE(cap_->HoveredColor(), 0);  // a press alone is no move
}

void ScreenCapTest::hover_shows_the_color_under_the_pointer() {
    screen_.SetImage(TwoColorScreen(qRgb(0x33, 0x66, 0x99), qRgb(0x12, 0x34, 0x56)));
    cap_->GrabScreenClicked();
    // The swatch follows within a frame.
    MoveOver(cap_->Grab(), InPicture(0, 0));
    QTRY_COMPARE(cap_->HoveredColor(), 0x996633);
    MoveOver(cap_->Grab(), InPicture(399, 299));
    QTRY_COMPARE(cap_->HoveredColor(), 0x563412);
    QCOMPARE(cap_->PickedColor(), 0);  // a move picks nothing
}

void ScreenCapTest::outside_the_picture_both_keep_their_colors() {
    screen_.SetImage(TwoColorScreen(qRgb(0x33, 0x66, 0x99), qRgb(0x12, 0x34, 0x56)));
    cap_->GrabScreenClicked();
    PictureBox& grab = cap_->Grab();
    QTest::mousePress(&grab, Qt::LeftButton, {}, InPicture(1, 1));
    MoveOver(grab, InPicture(1, 1));
    // On the border, then dragged out of the box with the button held.
    // (QTest takes the point 0, 0 for the widget's centre, so the corner is left out.)
    for (const QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(403, 303), QPoint(1, 150)}) {
        QTest::mousePress(&grab, Qt::LeftButton, {}, p);
        QTest::mouseRelease(&grab, Qt::LeftButton, {}, p);
        MoveOver(grab, p);
    }
    MoveOver(grab, {500, -20}, Qt::LeftButton);
    QCOMPARE(cap_->PickedColor(), 0x996633);
    QCOMPARE(cap_->HoveredColor(), 0x996633);
}

void ScreenCapTest::before_any_capture_a_click_picks_the_blank_background() {
    QTest::mousePress(&cap_->Grab(), Qt::LeftButton, {}, InPicture(200, 150));
    QCOMPARE(cap_->PickedColor(), PictureBox::kBlankColor);
    QCOMPARE(screen_.grabs(), 0);
}

void ScreenCapTest::ok_hands_over_the_picked_color_and_hides() {
    screen_.SetImage(TwoColorScreen(qRgb(0x33, 0x66, 0x99), qRgb(0x12, 0x34, 0x56)));
    cap_->GrabScreenClicked();
    QTest::mousePress(&cap_->Grab(), Qt::LeftButton, {}, InPicture(300, 100));
    QTest::mouseClick(cap_->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(accepted_, std::vector<PackedColor>{0x563412});
    QVERIFY(!cap_->isVisible());
    QVERIFY(mainForm_->isVisible());
}

void ScreenCapTest::ok_before_any_click_hands_over_black() {
    cap_->OkClicked();
    QCOMPARE(accepted_, std::vector<PackedColor>{0});
}

void ScreenCapTest::cancel_hides_only() {
    QTest::mousePress(&cap_->Grab(), Qt::LeftButton, {}, InPicture(3, 3));
    QTest::mouseClick(cap_->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QVERIFY(accepted_.empty());
    QVERIFY(!cap_->isVisible());
    QVERIFY(mainForm_->isVisible());
    QCOMPARE(cap_->PickedColor(), PictureBox::kBlankColor);
}

void ScreenCapTest::enter_presses_ok_and_escape_does_nothing() {
    cap_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(cap_.get()));
    cap_->Grab().setFocus();
    QTest::keyClick(&cap_->Grab(), Qt::Key_Escape);
    QVERIFY(cap_->isVisible());
    QVERIFY(accepted_.empty());
    QTest::keyClick(&cap_->Grab(), Qt::Key_Return);
    QCOMPARE(accepted_.size(), std::size_t{1});
    QVERIFY(!cap_->isVisible());

    // Enter on a focused button presses that button, as in a dialog.
    cap_->show();
    auto* cancel = cap_->findChild<QPushButton*>(QStringLiteral("Command3"));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QCOMPARE(accepted_.size(), std::size_t{1});
    QVERIFY(!cap_->isVisible());
}

void ScreenCapTest::shown_again_keeps_picture_and_swatches() {
    screen_.SetImage(TwoColorScreen(qRgb(0x33, 0x66, 0x99), qRgb(0x12, 0x34, 0x56)));
    cap_->GrabScreenClicked();
    QTest::mousePress(&cap_->Grab(), Qt::LeftButton, {}, InPicture(10, 10));
    MoveOver(cap_->Grab(), InPicture(390, 10));
    QTRY_COMPARE(cap_->HoveredColor(), 0x563412);
    const QImage picture = cap_->Grab().Picture();
    cap_->OkClicked();
    cap_->show();
    cap_->CancelClicked();
    cap_->show();
    QVERIFY(QTest::qWaitForWindowExposed(cap_.get()));
    QCOMPARE(cap_->Grab().Picture(), picture);
    QCOMPARE(cap_->PickedColor(), 0x996633);
    QCOMPARE(cap_->HoveredColor(), 0x563412);
    QCOMPARE(screen_.grabs(), 1);  // showing again captures nothing by itself
    // What the box paints is the kept picture, with the pick point's mark around the pixel
    // picked: black, then white, the pixel itself as it is.
    const QImage painted = cap_->Grab()
                               .grab(cap_->Grab().contentsRect())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.pixel(10, 10), picture.pixel(10, 10));
    QCOMPARE(painted.pixel(9, 9), qRgb(0, 0, 0));
    QCOMPARE(painted.pixel(11, 10), qRgb(0, 0, 0));
    QCOMPARE(painted.pixel(8, 8), qRgb(255, 255, 255));
    QCOMPARE(painted.pixel(10, 12), qRgb(255, 255, 255));
    QImage unmarked = painted;
    for (int y = 8; y <= 12; ++y) {
        for (int x = 8; x <= 12; ++x) unmarked.setPixel(x, y, picture.pixel(x, y));
    }
    QCOMPARE(unmarked, picture);
}

QTEST_MAIN(ScreenCapTest)
#include "screen_cap_test.moc"
