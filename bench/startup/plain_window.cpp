// The floor for the program's start-up: a plain Qt window of the same size holding a group box
// for each model panel, where the window has the panel's frame, and nothing else.

#include <QApplication>
#include <QGroupBox>
#include <QWidget>

#include "main_window/main_form_layout.h"
#include "window_units/twips.h"

int main(int argc, char* argv[]) {
    using namespace tintwright;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    window.setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    // The panels' frames where the window has them.
    for (const PanelControls& panel : kPanelControls) {
        const ControlEntry& frame = kMainFormControls[RowOf(panel.frame, ControlKind::Frame)];
        auto* box = new QGroupBox(QString::fromUtf8(frame.caption), &window);
        box->setGeometry(TwipsToPixels(frame.left), TwipsToPixels(frame.top),
                         TwipsToPixels(frame.width), TwipsToPixels(frame.height));
    }
    window.show();
    return app.exec();
}
