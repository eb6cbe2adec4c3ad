#pragma once

#include <QPointF>
#include <QRectF>

#include "resources/art/Canvas.h"

namespace qm::art {

// The objects the pictures show as the emblems of the wizard's steps, in the house style of
// Canvas.h: lit from the top left, outlined in black, casting half-tone shadows.

// A squat glass inkwell standing on `base` (the middle of its bottom edge).
void DrawInkwell(Canvas& canvas, QPointF base);

// A computer screen showing a homepage, the way a browser shows one; `box` holds the cabinet
// and its foot.
void DrawMonitor(Canvas& canvas, const QRectF& box);

// A landscape photograph: sky, sun and hills, filling `box`.
void DrawLandscape(Canvas& canvas, const QRectF& box);

// A bevelled wooden frame round a landscape; `box` is the frame's outer edge.
void DrawFramedPicture(Canvas& canvas, const QRectF& box);

// A capital T standing out of the picture as a block, `height` pixels tall.
void DrawBlockLetterT(Canvas& canvas, QPointF origin, qreal height);

// A fan of colour cards held by a rivet at `pivot`.
void DrawSwatchFan(Canvas& canvas, QPointF pivot);

// A yellow writing pad with ruled lines and a few lines of writing.
void DrawWritingPad(Canvas& canvas, const QRectF& box);

// A shiny ball in `colour`, shaded with `shade`.
void DrawBall(Canvas& canvas, QPointF centre, qreal radius, Vga colour, Vga shade);

// The earth, with its meridians: the World Wide Web.
void DrawGlobe(Canvas& canvas, QPointF centre, qreal radius);

// Two steel chain links hooked into each other, the left one centred on `centre`.
void DrawChainLinks(Canvas& canvas, QPointF centre);

// An envelope seen from the back, its flap sealed with red wax, filling `box`.
void DrawEnvelope(Canvas& canvas, const QRectF& box);

// A 3.5-inch floppy disk with its metal shutter and label, filling the square `box`.
void DrawFloppyDisk(Canvas& canvas, const QRectF& box);

// A bold green tick that fits in a square of `size` pixels at `origin`.
void DrawCheckMark(Canvas& canvas, QPointF origin, qreal size);

}  // namespace qm::art
