#pragma once

#include <QPainterPath>
#include <QRectF>

namespace qm::art {

// The product's name, "Quillmaker", as an outline of its own: a bold, slanted geometric hand
// built from rings and stems, so the lettering never depends on the fonts a machine has.
// The outline is scaled and placed so that it fills `box` as far as its proportions allow.
QPainterPath ProductNameLettering(const QRectF& box);

}  // namespace qm::art
