#pragma once

#include <QPointF>

#include "resources/art/Canvas.h"

namespace qm::art {

enum class Shadow { Cast, None };

// A goose quill, its nib at `nib`, `length` pixels long, rising at `angle` degrees above the
// horizontal towards the right. Short quills, as on small icons, leave out the barbs they have
// no room for.
void DrawQuill(Canvas& canvas, QPointF nib, qreal length, qreal angle, Shadow shadow);

// Handwriting in ink: `lines` lines of a made-up cursive, each `width` long; the last one ends
// at `end`, where the quill is, and the ones above run a little further.
void DrawHandwriting(Canvas& canvas, QPointF end, qreal width, int lines);

}  // namespace qm::art
