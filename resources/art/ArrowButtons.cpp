#include "resources/art/ArrowButtons.h"

#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// The triangle's half width and height; it sits in the middle of the face.
constexpr qreal kHalfBase = 6.5;
constexpr qreal kHeight = 7;

QPainterPath Triangle(QPointF centre, Arrow arrow) {
    const qreal tip = arrow == Arrow::Up ? -kHeight / 2 : kHeight / 2;
    return Polygon({centre + QPointF(0, tip), centre + QPointF(kHalfBase, -tip),
                    centre + QPointF(-kHalfBase, -tip)});
}

// The edges of a Windows button: one colour along the top and left, another along the bottom
// and right, `inset` pixels in from the outside.
void DrawEdges(Canvas& canvas, const QRectF& face, qreal inset, Vga topLeft, Vga bottomRight) {
    const QRectF edge = face.adjusted(inset, inset, -inset, -inset);
    canvas.Fill(Box(edge.left(), edge.top(), edge.width() - 1, 1), topLeft);
    canvas.Fill(Box(edge.left(), edge.top(), 1, edge.height() - 1), topLeft);
    canvas.Fill(Box(edge.left(), edge.bottom() - 1, edge.width(), 1), bottomRight);
    canvas.Fill(Box(edge.right() - 1, edge.top(), 1, edge.height()), bottomRight);
}
}  // namespace

void DrawArrowButton(Canvas& canvas, QPointF origin, Arrow arrow, Press press) {
    const QRectF face(origin, kArrowButtonSize);
    canvas.Fill(face, Vga::Silver);
    QPointF centre = face.center();
    if (press == Press::Up) {
        DrawEdges(canvas, face, 0, Vga::White, Vga::Black);
        DrawEdges(canvas, face, 1, Vga::Silver, Vga::Grey);
        canvas.Fill(Triangle(centre, arrow), Vga::Blue);
    } else {
        DrawEdges(canvas, face, 0, Vga::Black, Vga::White);
        DrawEdges(canvas, face, 1, Vga::Grey, Vga::Silver);
        centre += QPointF(1, 1);
        canvas.Dither(Triangle(centre, arrow), Vga::Blue, Vga::Silver);
    }
}

}  // namespace qm::art
