#pragma once

#include <QPointF>
#include <QSizeF>

#include "resources/art/Canvas.h"

namespace qm::art {

// How far the homepage has come: each step of the wizard adds one part to it.
enum class Stage { Blank, Title, Background, Picture, Paragraph, Bullets, Links, Email, Finished };

inline constexpr QSizeF kSheetSize(112, 148);

// A sheet of paper with a turned-down corner, showing the homepage as it stands at `stage`: the
// part of that step in full colour, the parts of earlier steps in quiet greys, and everything in
// colour once the page is `Finished`.
void DrawHomepageSheet(Canvas& canvas, QPointF origin, Stage stage);

}  // namespace qm::art
