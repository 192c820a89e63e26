#pragma once
// Selects a text box's whole text, so that the next key typed replaces it.

class QLineEdit;

namespace tintwright {

void SelectAllText(QLineEdit& box);

}  // namespace tintwright
