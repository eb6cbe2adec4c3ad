#pragma once

#include <QPalette>

namespace qm::ctl3d {

// The colours of the classic three-dimensional controls, complete: grey faces with white and
// dark grey bevels, black text on white edit fields, navy selection, pale yellow tool tips.
// Whole in itself, so that no colour of the desktop's own palette, light, dark or high-contrast,
// ever meets one of these: every text is readable on its own background.
QPalette ClassicPalette();

}  // namespace qm::ctl3d
