#include "tests/main_window/form_fixture.h"

#include <QTest>

#include "panels/field_index.h"

namespace tintwright::testing {

QStringList FormFixture::Texts(FieldArray array) const {
    QStringList texts;
    const PanelForm& panels = form.Panels();
    for (int i = 0; i < FieldCount(array); ++i) {
        texts << QString::fromStdString(panels.Text(array, i));
    }
    return texts;
}

bool FormFixture::ShowAndActivate() {
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

QStringList FormFixture::AllTexts() const {
    QStringList texts;
    for (FieldArray array : kFieldArrays) texts << Texts(array);
    return texts;
}

}  // namespace tintwright::testing
