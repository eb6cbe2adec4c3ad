/*
 * Turns shapes given in picture pixels into device pixels of one ARGB image. The painting methods
 * all end in FillWithBrush, which scales the shape; solid colours, checkerboards and blends differ
 * only in the brush they pass. Outlines, strokes and rims are first worked out as shapes of their
 * own, then filled. Later calls paint over earlier ones, so order matters: shadow, then body, then
 * rim.
 */
#include "resources/art/Canvas.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>

namespace qm::art {

namespace {
// Bayer's 8 by 8 threshold matrix: ordered dithering that looks even, never noisy.
constexpr std::array<std::array<int, 8>, 8> kBayer{{
    {0, 32, 8, 40, 2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
}};

// A 2 by 2 tile: `even` where x + y is even, `odd` elsewhere. Brushes start their tiles at the
// image's corner, so all checkerboards of a picture share one phase and never clash.
QImage Checkerboard(QRgb even, QRgb odd) {
    QImage tile(2, 2, QImage::Format_ARGB32);
    tile.setPixel(0, 0, even);
    tile.setPixel(1, 1, even);
    tile.setPixel(1, 0, odd);
    tile.setPixel(0, 1, odd);
    return tile;
}
}  // namespace

Canvas::Canvas(QSize size, int scale, Ground ground)
    : size_(size), scale_(scale), image_(size * scale, QImage::Format_ARGB32) {
    image_.fill(ground == Ground::Opaque ? RgbOf(Vga::Silver) : qRgba(0, 0, 0, 0));
}

void Canvas::FillWithBrush(const QPainterPath& shape, const QBrush& brush) {
    // The painter works in device pixels, so texture brushes dither pixel by pixel.
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Scales the path and not the painter, which would enlarge the texture too and turn a
    // one-pixel checkerboard into 2 by 2 blocks at scale 2.
    painter.fillPath(QTransform::fromScale(scale_, scale_).map(shape), brush);
}

void Canvas::Fill(const QPainterPath& shape, Vga colour) { FillWithBrush(shape, ColourOf(colour)); }

void Canvas::Fill(const QRectF& box, Vga colour) {
    QPainterPath shape;
    shape.addRect(box);
    Fill(shape, colour);
}

void Canvas::Dither(const QPainterPath& shape, Vga first, Vga second) {
    FillWithBrush(shape, QBrush(Checkerboard(RgbOf(first), RgbOf(second))));
}

void Canvas::Blend(const QPainterPath& shape, Vga from, Vga to, QLineF axis) {
    // The texture covers the whole canvas, so it never repeats inside the shape.
    QImage texture(image_.size(), QImage::Format_ARGB32);
    const QPointF start = axis.p1() * scale_;
    const QPointF step = (axis.p2() - axis.p1()) * scale_;
    const qreal lengthSquared = QPointF::dotProduct(step, step);
    for (int y = 0; y < texture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(texture.scanLine(y));
        for (int x = 0; x < texture.width(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            // Projects the pixel's centre onto the axis, 0 at its start and 1 at its end. The axis
            // needs two distinct points, as its squared length is the divisor.
            const qreal along = QPointF::dotProduct(centre - start, step) / lengthSquared;
            const int level = static_cast<int>(std::lround(std::clamp(along, 0.0, 1.0) * 64));
            // Levels run from 0 to 64 against thresholds 0 to 63, so 0 gives pure `from`, 64 pure
            // `to`, and 16 gives `to` to the 16 cells in 64 with a lower threshold.
            const bool towards =
                level > kBayer[static_cast<std::size_t>(y % 8)][static_cast<std::size_t>(x % 8)];
            line[x] = RgbOf(towards ? to : from);
        }
    }
    FillWithBrush(shape, QBrush(texture));
}

QPainterPath Canvas::Inside(const QPainterPath& shape) const { return Inset(shape, lineWidth_); }

void Canvas::Draw(const QPainterPath& shape, Vga inside, Vga outline) {
    Fill(shape, outline);
    Fill(Inside(shape), inside);
}

void Canvas::Stroke(const QPainterPath& path, Vga colour, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    Fill(stroker.createStroke(path), colour);
}

void Canvas::Veil(const QPainterPath& shape, Vga colour) {
    FillWithBrush(shape, QBrush(Checkerboard(RgbOf(colour), qRgba(0, 0, 0, 0))));
}

void Canvas::Bevel(const QPainterPath& shape, Vga light, Vga dark, qreal width) {
    // On a 10 by 10 square with width 1, this leaves row 0 and column 0, and the next line row 9
    // and column 9. The two corners they share end up dark, being painted last.
    Fill(shape.subtracted(shape.translated(width, width)), light);
    Fill(shape.subtracted(shape.translated(-width, -width)), dark);
}

// Call this before drawing the object: the shifted copy overlaps the shape itself, and the veil
// would speckle it with black.
void CastShadow(Canvas& canvas, const QPainterPath& shape) {
    canvas.Veil(shape.translated(4, 4), Vga::Black);
}

void DrawLit(Canvas& canvas, const QPainterPath& shape, Vga colour, Vga light, Vga dark) {
    canvas.Draw(shape, colour, Vga::Black);
    canvas.Bevel(canvas.Inside(shape), light, dark);
}

QPainterPath Inset(const QPainterPath& shape, qreal width) {
    QPainterPathStroker stroker;
    // The stroke straddles the edge and half of it falls outside, so it must be twice as wide. A
    // 10 by 10 square inset by 1 becomes 8 by 8.
    stroker.setWidth(2 * width);
    stroker.setJoinStyle(Qt::MiterJoin);
    return shape.subtracted(stroker.createStroke(shape));
}

}  // namespace qm::art
