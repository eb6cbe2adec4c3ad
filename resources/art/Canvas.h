#pragma once

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include "resources/art/Palette.h"

namespace qm::art {

enum class Ground { Opaque, Transparent };

// A picture being painted in the sixteen VGA colours. Shapes are given in the picture's own
// pixels; the canvas paints them `scale` times larger, so the same drawing code makes the
// picture and its sharper double-size twin. Nothing is antialiased, and dithering always works
// on whole device pixels, so every pixel stays one of the sixteen colours.
class Canvas {
public:
    Canvas(QSize size, int scale, Ground ground);

    QSize Size() const { return size_; }
    const QImage& Image() const { return image_; }

    // How wide outlines and lit rims are, in picture pixels: 1 unless a big picture needs more.
    qreal LineWidth() const { return lineWidth_; }
    void SetLineWidth(qreal width) { lineWidth_ = width; }

    // The shape less its outline: where its colour goes.
    QPainterPath Inside(const QPainterPath& shape) const;

    void Fill(const QPainterPath& shape, Vga colour);
    void Fill(const QRectF& box, Vga colour);

    // Fills with a one-pixel checkerboard of the two colours, the 16-colour way of a half tone.
    void Dither(const QPainterPath& shape, Vga first, Vga second);

    // Fills with an ordered dither that runs from `from` at the axis's start to `to` at its end.
    void Blend(const QPainterPath& shape, Vga from, Vga to, QLineF axis);

    // Fills the shape in `outline`, then its inside, one line width in from the edge, in `inside`.
    void Draw(const QPainterPath& shape, Vga inside, Vga outline);

    // Fills a band `width` pixels wide centred on the path.
    void Stroke(const QPainterPath& path, Vga colour, qreal width);

    // Lays `colour` over what is there in a checkerboard, so the ground shows through every
    // other pixel: the 16-colour way of a shadow or a tint.
    void Veil(const QPainterPath& shape, Vga colour);

    // Lights the shape's upper and left rim in `light` and its lower and right rim in `dark`,
    // each `width` pixels (or one line width) deep, so that a flat shape stands out.
    void Bevel(const QPainterPath& shape, Vga light, Vga dark, qreal width);
    void Bevel(const QPainterPath& shape, Vga light, Vga dark) {
        Bevel(shape, light, dark, lineWidth_);
    }

private:
    void FillWithBrush(const QPainterPath& shape, const QBrush& brush);

    QSize size_;
    int scale_;
    qreal lineWidth_ = 1;
    QImage image_;
};

// The shape less a band `width` pixels wide along its edge.
QPainterPath Inset(const QPainterPath& shape, qreal width);

// The house style. Light falls from the top left, so every object throws a half-tone shadow
// four pixels to the lower right, and is outlined in black with its upper and left rim lit.
void CastShadow(Canvas& canvas, const QPainterPath& shape);
void DrawLit(Canvas& canvas, const QPainterPath& shape, Vga colour, Vga light, Vga dark);

}  // namespace qm::art
