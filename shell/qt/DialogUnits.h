#pragma once

#include "resources/DialogTemplate.h"

#include <QFont>
#include <QRect>

namespace qm {

// The dialog font's base units: its average character width and its height, in pixels.
struct BaseUnits {
    qreal width = 0;
    qreal height = 0;
};

// The base units of a font: the average width of the 52 letters and the font's height. Kept
// fractional, so that a font a little wider than the templates' own is not squeezed.
BaseUnits BaseUnitsOf(const QFont& font);
// The base units of a font for the program's dialogs: as BaseUnitsOf, widened where a font
// runs wider than the templates' own, so that every text of every dialog fits its place. It
// measures the texts of every template: DialogFonts keeps the answer for a run.
BaseUnits FittingBaseUnits(const QFont& font);
// Dialog units to pixels: x * width / 4, y * height / 8.
QRect ToPixels(const DialogRect& rect, BaseUnits units);

}  // namespace qm
