// Every option button and the check box take a click anywhere in their box from the layout
// table: clicks through the window on a grid of points over the whole of each control, corners
// and edges included, select the option clicked or turn the check box over. Registered at Qt's
// scale factors 1, 1.5 and 2.

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "main_window/main_form_layout.h"
#include "tests/main_window/form_fixture.h"

using namespace tintwright;
using tintwright::testing::FormFixture;

namespace {

// Two pixels apart, and the last row and column.
std::vector<QPoint> GridOver(QSize size) {
    std::vector<int> across;
    std::vector<int> down;
    for (int x = 0; x < size.width(); x += 2) across.push_back(x);
    for (int y = 0; y < size.height(); y += 2) down.push_back(y);
    if (across.back() != size.width() - 1) across.push_back(size.width() - 1);
    if (down.back() != size.height() - 1) down.push_back(size.height() - 1);
    std::vector<QPoint> points;
    for (const int y : down) {
        for (const int x : across) points.emplace_back(x, y);
    }
    return points;
}

// The other element of an option group: "NumberStyle(0)" for "NumberStyle(1)".
std::string Sibling(std::string_view option) {
    std::string other(option);
    other[other.size() - 2] = other[other.size() - 2] == '0' ? '1' : '0';
    return other;
}

QString Missed(int missed, std::size_t tried, QPoint first) {
    return QStringLiteral("%1 of %2 clicks changed nothing, the first at (%3, %4)")
        .arg(missed)
        .arg(tried)
        .arg(first.x())
        .arg(first.y());
}

}  // namespace

class OptionClickTest : public QObject {
    Q_OBJECT
  private slots:
    void aClickAnywhereInTheBoxTakes_data() {
        QTest::addColumn<QString>("name");
        for (const ControlEntry& entry : MainFormControls()) {
            if (entry.kind == ControlKind::Option || entry.kind == ControlKind::Check) {
                QTest::newRow(entry.name.data()) << QString::fromUtf8(entry.name);
            }
        }
    }

    void aClickAnywhereInTheBoxTakes() {
        QFETCH(QString, name);
        FormFixture f;
        QVERIFY(f.ShowAndActivate());
        QAbstractButton* control = f.Button(name.toStdString());
        QVERIFY(control != nullptr);
        const bool option = qobject_cast<QRadioButton*>(control) != nullptr;
        QAbstractButton* sibling = option ? f.Button(Sibling(name.toStdString())) : nullptr;
        QVERIFY(!option || sibling != nullptr);

        const std::vector<QPoint> grid = GridOver(control->size());
        int missed = 0;
        QPoint first;
        for (const QPoint at : grid) {
            // The option starts unselected, its sibling clicked by the program; the check box
            // as the last click left it.
            if (option) sibling->click();
            const bool before = control->isChecked();
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
            const bool taken = option ? control->isChecked() : control->isChecked() != before;
            if (!taken && missed++ == 0) first = at;
        }
        QVERIFY2(missed == 0, qPrintable(Missed(missed, grid.size(), first)));
    }
};

QTEST_MAIN(OptionClickTest)
#include "option_click_test.moc"
