#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "resources/art/Canvas.h"

namespace qm::art {

// The objects the pictures are made of. All are lit from the top left: highlights on their
// upper and left edges, shade and shadows to the lower right.

// A shape in its colour, outlined in black, its rim lit in `light` and shaded in `dark`.
void DrawLit(Canvas& canvas, const QPainterPath& shape, Vga colour, Vga light, Vga dark);

// The ground behind every panel: a teal wall turning to navy towards the bottom.
void DrawPanelBackdrop(Canvas& canvas);

// A sunken two-pixel frame round the whole picture, the way a Windows 3.1 dialog sets a picture
// into its grey face.
void DrawPanelFrame(Canvas& canvas);

// How far the homepage has come: each step adds one part. The part of the current step is shown
// in full colour, the parts of earlier steps in quiet greys; `Finished` shows everything in colour.
enum class Stage { Blank, Title, Background, Picture, Paragraph, Bullets, Links, Email, Finished };

inline constexpr QSizeF kSheetSize(112, 148);

// A sheet of paper with a turned-down corner, showing the homepage as it stands at `stage`.
void DrawHomepageSheet(Canvas& canvas, QPointF origin, Stage stage);

enum class Shadow { Cast, None };

// A goose quill, its nib at `nib`, `length` pixels long, rising at `angle` degrees above the
// horizontal towards the right. Short quills leave out the barbs they have no room for.
void DrawQuill(Canvas& canvas, QPointF nib, qreal length, qreal angle, Shadow shadow);

// Handwriting: `lines` wavy lines of ink, each `width` long, the last one ending at `end`.
void DrawHandwriting(Canvas& canvas, QPointF end, qreal width, int lines);

// A squat glass inkwell standing on `base` (the middle of its bottom edge).
void DrawInkwell(Canvas& canvas, QPointF base);

// A landscape photograph: sky, sun, hills and a tree, filling `box`.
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

// A closed envelope with a stamp, filling `box`.
void DrawEnvelope(Canvas& canvas, const QRectF& box);

// A 3.5-inch floppy disk with its metal shutter and label, filling the square `box`.
void DrawFloppyDisk(Canvas& canvas, const QRectF& box);

// A bold green tick that fits in a square of `size` pixels at `origin`.
void DrawCheckMark(Canvas& canvas, QPointF origin, qreal size);

}  // namespace qm::art
