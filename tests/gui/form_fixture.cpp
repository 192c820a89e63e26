#include "tests/gui/form_fixture.h"

#include <QTest>

namespace tintwright::testing {

namespace {

constexpr FieldArray kArrays[] = {FieldArray::TRGB,  FieldArray::THSV, FieldArray::TCMY,
                                  FieldArray::TCMYK, FieldArray::TYIQ, FieldArray::TYUV,
                                  FieldArray::THTML};

}  // namespace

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
    for (FieldArray array : kArrays) texts << Texts(array);
    return texts;
}

}  // namespace tintwright::testing
