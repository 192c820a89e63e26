#include "platform/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace tintwright::platform {

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kYesNoButtons = 4;
constexpr int kIconMask = 0xF0;
constexpr int kErrorIcon = 16;
constexpr int kQuestionIcon = 32;
constexpr int kInformationIcon = 64;

QMessageBox::Icon IconOf(int flags) {
    switch (flags & kIconMask) {
        case kErrorIcon:
            return QMessageBox::Critical;
        case kQuestionIcon:
            return QMessageBox::Question;
        case kInformationIcon:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int QtMessageBox::Show(std::string_view text, int flags, std::string_view title) {
    // Lines are broken with CR LF; a plain-text label wants the bare line feed.
    QString body = FromUtf8(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QMessageBox box(IconOf(flags), FromUtf8(title), body, QMessageBox::NoButton, owner_);
    box.setTextFormat(Qt::PlainText);
    if ((flags & kButtonsMask) == kYesNoButtons) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? box_result::kYes : box_result::kNo;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
    return box_result::kOk;
}

}  // namespace tintwright::platform
