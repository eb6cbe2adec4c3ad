#include "resources/art/Icons.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

#include "resources/art/Quill.h"
#include "resources/art/Shapes.h"

// The icons are drawn on a 32-pixel grid (the application icon on a grid of its own size), with
// the same black outlines and top-left light as the panels, on a transparent ground.

namespace qm::art {

namespace {
QPainterPath Arc(QPointF centre, qreal radius, qreal startAngle, qreal sweep) {
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  startAngle);
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle,
              sweep);
    return arc;
}

// The page of the application icon: a sheet with a turned-down corner, a heading and text.
void DrawIconPage(Canvas& canvas, const QRectF& sheet, qreal fold) {
    const QPainterPath paper =
        Polygon({sheet.topLeft(), sheet.topRight() - QPointF(fold, 0),
                 sheet.topRight() + QPointF(0, fold), sheet.bottomRight(), sheet.bottomLeft()});
    canvas.Draw(paper, Vga::White, Vga::Black);
    canvas.Draw(
        Polygon({sheet.topRight() - QPointF(fold, 0), sheet.topRight() + QPointF(-fold, fold),
                 sheet.topRight() + QPointF(0, fold)}),
        Vga::Silver, Vga::Black);
    const qreal unit = sheet.width() / 9;
    canvas.Fill(Box(sheet.x() + 1.5 * unit, sheet.y() + 1.5 * unit, 4 * unit, 1.2 * unit),
                Vga::Navy);
    for (qreal y = sheet.y() + 4 * unit; y < sheet.bottom() - 1.5 * unit; y += 1.5 * unit) {
        canvas.Fill(Box(sheet.x() + 1.5 * unit, y, sheet.width() - 3 * unit, 0.6 * unit),
                    Vga::Grey);
    }
}
}  // namespace

void DrawMailboxIcon(Canvas& canvas) {
    const QPainterPath post = Box(14, 20, 5, 11);
    DrawLit(canvas, post, Vga::Olive, Vga::Yellow, Vga::Maroon);
    QPainterPath body;
    body.moveTo(2, 22);
    body.lineTo(2, 12);
    body.arcTo(QRectF(2, 4, 26, 16), 180, -180);
    body.lineTo(28, 22);
    body.closeSubpath();
    DrawLit(canvas, body, Vga::Silver, Vga::White, Vga::Grey);
    // The door at the front, a letter waiting in it.
    canvas.Fill(Box(6, 8, 1, 13), Vga::Grey);
    canvas.Draw(Box(0, 14, 8, 6), Vga::White, Vga::Black);
    canvas.Fill(Box(2, 16, 4, 1), Vga::Grey);
    // The flag is up: there is mail.
    canvas.Draw(Box(23, 2, 3, 14), Vga::Red, Vga::Black);
    const QPainterPath flag = Box(23, 2, 8, 6);
    DrawLit(canvas, flag, Vga::Red, Vga::Red, Vga::Maroon);
    canvas.Fill(Disc({24.5, 14}, 1.2), Vga::Black);
}

void DrawStampedLetterIcon(Canvas& canvas) {
    const QPainterPath paper = Box(1, 6, 30, 21);
    canvas.Draw(paper, Vga::White, Vga::Black);
    canvas.Bevel(canvas.Inside(paper), Vga::White, Vga::Silver);
    // The stamp: perforated edge, a red face with a sun on it.
    const QPainterPath stamp = Box(21, 8, 8, 10);
    canvas.Fill(stamp, Vga::Grey);
    canvas.Dither(stamp.subtracted(canvas.Inside(stamp)), Vga::White, Vga::Grey);
    canvas.Fill(Box(22, 9, 6, 8), Vga::Red);
    canvas.Fill(Disc({25, 12.5}, 1.7), Vga::Yellow);
    canvas.Fill(Box(22, 15, 6, 2), Vga::Maroon);
    // The postmark, its wavy lines running over the stamp's edge.
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    QPainterPath waves;
    for (const qreal y : {10.5, 13.0, 15.5}) {
        waves.moveTo(11, y);
        waves.cubicTo(14, y - 2, 17, y + 2, 20, y);
        waves.cubicTo(21, y - 1, 22, y - 1, 24, y);
    }
    canvas.Fill(stroker.createStroke(Arc({14, 12.5}, 3.5, 0, 360)), Vga::Grey);
    canvas.Fill(stroker.createStroke(waves).subtracted(Disc({14, 12.5}, 4)), Vga::Grey);
    // The address.
    canvas.Fill(Box(5, 19, 15, 1), Vga::Black);
    canvas.Fill(Box(5, 21, 12, 1), Vga::Grey);
    canvas.Fill(Box(5, 23, 14, 1), Vga::Grey);
}

void DrawSatelliteDishIcon(Canvas& canvas) {
    // Stand and foot.
    canvas.Draw(Band({11, 28}, {13, 18}, 3), Vga::Grey, Vga::Black);
    const QPainterPath foot = Box(4, 26, 16, 4);
    DrawLit(canvas, foot, Vga::Grey, Vga::Silver, Vga::Black);
    // The dish, turned to the sky: its grey back, then its lit hollow inside the rim.
    QTransform tilt;
    tilt.translate(13, 16);
    tilt.rotate(-40);
    const QPainterPath back = tilt.map(Oval({0, 0}, 12, 9).intersected(Box(-13, 0, 26, 10)));
    const QPainterPath rim = tilt.map(Oval({0, 0}, 12, 4.5));
    canvas.Draw(back.united(rim), Vga::Grey, Vga::Black);
    canvas.Draw(rim, Vga::White, Vga::Black);
    canvas.Fill(tilt.map(Oval({0, -0.5}, 8.5, 2.5)), Vga::Silver);
    canvas.Fill(tilt.map(Oval({0.5, 0}, 5, 1.2)), Vga::Grey);
    // The arm, the receiver and the signal it catches.
    const QPointF receiver = tilt.map(QPointF(0, -10));
    canvas.Stroke(Polygon({tilt.map(QPointF(0, 0)), receiver}), Vga::Black, 1.2);
    canvas.Draw(Disc(receiver, 2.5), Vga::Red, Vga::Black);
    QPainterPathStroker stroker;
    stroker.setWidth(1.5);
    for (const qreal radius : {5.5, 9.0}) {
        canvas.Fill(stroker.createStroke(Arc(receiver, radius, 0, 90)), Vga::Red);
    }
}

void DrawApplicationIcon(Canvas& canvas) {
    const qreal side = canvas.Size().width();
    const qreal unit = side / 32;
    // Outlines grow with the icon, a pixel for every 64, so large sizes keep a bold line.
    canvas.SetLineWidth(std::max(1.0, std::floor(side / 64)));
    DrawIconPage(canvas, QRectF(2 * unit, 4 * unit, 20 * unit, 26 * unit), 5 * unit);
    DrawQuill(canvas, QPointF(8 * unit, 28 * unit), 34 * unit, 52, Shadow::None);
}

}  // namespace qm::art
