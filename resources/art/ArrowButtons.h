#pragma once

#include <QPointF>

#include "resources/art/Canvas.h"

namespace qm::art {

enum class Arrow { Up, Down };
enum class Press { Up, Down };

inline constexpr QSizeF kArrowButtonSize(26, 23);

// The face of the bullet list's move buttons, with its top left corner at `origin`: a grey raised
// button with a blue triangle, or the same button pushed in, its triangle half-toned and moved
// one pixel down and to the right.
void DrawArrowButton(Canvas& canvas, QPointF origin, Arrow arrow, Press press);

}  // namespace qm::art
