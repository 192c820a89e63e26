/*
 * Reads the form's field texts through the layout tables, one field array after another, and shows
 * the window for tests.
 */
#include "tests/main_window/form_fixture.h"

#include <QTest>

#include "main_window/main_form_layout.h"
#include "panels/field_index.h"

namespace tintwright::testing {

QStringList FormFixture::Texts(FieldArray array) const {
    QStringList texts;
    const PanelRows& rows = kPanelRows[PanelIndex(array)];
    for (int i = 0; i < FieldCount(array); ++i) {
        // The panel row holds an index into the control table; the name there must be a
        // QLineEdit's, as Field's cast otherwise gives null.
        texts << Field(kMainFormControls[rows.fields[static_cast<std::size_t>(i)]].name)->text();
    }
    return texts;
}

bool FormFixture::ShowAndActivate() {
    form.show();
    // Activation arrives through the event loop, so this waits, and returns false on timeout.
    return QTest::qWaitForWindowActive(&form);
}

QStringList FormFixture::AllTexts() const {
    QStringList texts;
    for (FieldArray array : kFieldArrays) texts << Texts(array);
    return texts;
}

}  // namespace tintwright::testing
