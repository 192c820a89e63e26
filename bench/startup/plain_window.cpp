// The floor for the program's start-up: a plain Qt window of the same size holding seven group
// boxes, one for each model panel, and nothing else.

#include <QApplication>
#include <QGroupBox>
#include <QWidget>
#include <array>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    window.setFixedSize(521, 429);
    // The panels' frames in their grid: four in the top row, three under them.
    constexpr std::array kCaptions = {"RGB", "HSV", "CMY", "HTML Color", "CMYK", "YIQ", "YUV"};
    for (int i = 0; i < static_cast<int>(kCaptions.size()); ++i) {
        auto* box = new QGroupBox(QString::fromLatin1(kCaptions[i]), &window);
        box->setGeometry(8 + 128 * (i % 4), 8 + 172 * (i / 4), 121, 166);
    }
    window.show();
    return app.exec();
}
