#pragma once

#include "resources/DialogTemplate.h"

#include <QString>

namespace qm {

// What assistive technology calls the controls of a dialog, and which text labels which.

// The static text that labels an edit or a list: the nearest one on its left on the same line,
// else the nearest one above it with no other control between them. Null when there is none.
const ControlTemplate* LabelOf(const DialogTemplate& dialogTemplate,
                               const ControlTemplate& control);

// The accessible name of an edit, a list or a picture button: its own name where its label
// alone would not tell it apart ("Link 1 title"), else its label's text; a picture button is
// named for what its picture shows. Empty for other controls, which their own texts name.
QString AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control);

}  // namespace qm
