// The Qt message box: icon and buttons from the flags, Yes the default of a Yes/No box, Esc
// and the close box answering No, the text shown as plain text with its CR LF breaks.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt_message_box.h"

using namespace tintwright::platform;

namespace {

// Runs `answer` on the box once it is open, then shows the box and gives its result.
int ShowAndAnswer(int flags, std::string_view text, std::function<void(QMessageBox&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(*box);
    });
    QtMessageBox messages;
    return messages.Show(text, flags, "Title");
}

}  // namespace

class QtMessageBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void iconsAndButtons_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::newRow("error") << 16 << int(QMessageBox::Critical) << int(QMessageBox::Ok);
        QTest::newRow("information") << 64 << int(QMessageBox::Information) << int(QMessageBox::Ok);
        QTest::newRow("question") << 36 << int(QMessageBox::Question)
                                  << int(QMessageBox::Yes | QMessageBox::No);
    }

    void iconsAndButtons() {
        QFETCH(int, flags);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        int seenIcon = -1;
        int seenButtons = -1;
        QString title;
        const int result = ShowAndAnswer(flags, "text", [&](QMessageBox& box) {
            seenIcon = box.icon();
            seenButtons = int(box.standardButtons());
            title = box.windowTitle();
            box.defaultButton()->click();
        });
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(title, QStringLiteral("Title"));
        QCOMPARE(result, flags == 36 ? box_result::kYes : box_result::kOk);
    }

    void answers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter is Yes") << int(Qt::Key_Return) << box_result::kYes;
        QTest::newRow("Esc is No") << int(Qt::Key_Escape) << box_result::kNo;
    }

    void answers() {
        QFETCH(int, key);
        QFETCH(int, result);
        QCOMPARE(ShowAndAnswer(
                     36, "Are you sure?",
                     [key](QMessageBox& box) { QTest::keyClick(&box, static_cast<Qt::Key>(key)); }),
                 result);
    }

    void noButtonAndCloseBoxAreNo() {
        QCOMPARE(
            ShowAndAnswer(36, "?", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }),
            box_result::kNo);
        QCOMPARE(ShowAndAnswer(36, "?", [](QMessageBox& box) { box.close(); }), box_result::kNo);
    }

    void textIsPlainWithItsLineBreaks() {
        QString shown;
        ShowAndAnswer(64, "<b>one</b>\r\ntwo", [&](QMessageBox& box) {
            QCOMPARE(box.textFormat(), Qt::PlainText);
            shown = box.text();
            box.defaultButton()->click();
        });
        QCOMPARE(shown, QStringLiteral("<b>one</b>\ntwo"));
    }
};

QTEST_MAIN(QtMessageBoxTest)
#include "qt_message_box_test.moc"
