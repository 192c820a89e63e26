// The yardstick for the program's start-up: a plain Qt window holding the same controls, at the
// same places, with no handlers, no start-up work and no services behind it.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "main_window/main_form_layout.h"
#include "window_units/twips.h"

using namespace tintwright;

namespace {

QWidget* MakePlain(const ControlEntry& entry, QWidget* parent) {
    const QString caption = QString::fromUtf8(entry.caption);
    switch (entry.kind) {
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::TextBox:
            return new QLineEdit(caption, parent);
        case ControlKind::Button:
            return new QPushButton(caption, parent);
        case ControlKind::Label:
            return new QLabel(caption, parent);
        case ControlKind::Picture:
            return new QFrame(parent);
        case ControlKind::Option:
            return new QRadioButton(caption, parent);
        case ControlKind::Check:
            return new QCheckBox(caption, parent);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    for (const ControlEntry& entry : MainFormControls()) {
        QWidget* parent = entry.container.empty()
                              ? &window
                              : window.findChild<QWidget*>(QString::fromUtf8(entry.container));
        QWidget* control = MakePlain(entry, parent);
        control->setObjectName(QString::fromUtf8(entry.name));
        control->setGeometry(TwipsToPixels(entry.left), TwipsToPixels(entry.top),
                             TwipsToPixels(entry.width), TwipsToPixels(entry.height));
    }
    window.show();
    return app.exec();
}
