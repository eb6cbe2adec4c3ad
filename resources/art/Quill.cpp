#include "resources/art/Quill.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <string_view>

#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// Below this length a quill has no room for barbs and splits, and its vane is drawn broader than
// life so that it still reads as a feather and not as a stick.
constexpr qreal kDetailedQuill = 70;
constexpr qreal kShortVaneBreadth = 1.7;

void DrawQuillVane(Canvas& canvas, QTransform place, qreal length, Shadow shadow) {
    const bool detailed = length >= kDetailedQuill;
    if (!detailed) place = QTransform::fromScale(1, kShortVaneBreadth) * place;
    const qreal l = length;
    QPainterPath vane;
    vane.moveTo(0.22 * l, 0);
    vane.cubicTo(0.40 * l, -0.17 * l, 0.80 * l, -0.15 * l, 1.00 * l, -0.03 * l);
    vane.cubicTo(0.80 * l, 0.05 * l, 0.45 * l, 0.10 * l, 0.22 * l, 0);
    if (detailed) {
        // Two splits in the vane's edges, where the barbs have parted.
        vane = vane.subtracted(
            Polygon({{0.55 * l, -0.17 * l}, {0.60 * l, -0.10 * l}, {0.61 * l, -0.17 * l}}));
        vane = vane.subtracted(
            Polygon({{0.70 * l, 0.08 * l}, {0.74 * l, 0.035 * l}, {0.75 * l, 0.08 * l}}));
    }
    QPainterPath rachis;
    rachis.moveTo(0.20 * l, 0);
    rachis.quadTo(0.60 * l, -0.015 * l, 0.99 * l, -0.03 * l);

    if (shadow == Shadow::Cast) CastShadow(canvas, place.map(vane));
    canvas.Draw(place.map(vane), Vga::White, Vga::Black);
    // The underside of the vane, turned away from the light.
    QPainterPath underside = rachis;
    underside.lineTo(l, 0.2 * l);
    underside.lineTo(0.2 * l, 0.2 * l);
    underside.closeSubpath();
    canvas.Fill(place.map(canvas.Inside(vane).intersected(underside)), Vga::Silver);
    canvas.Stroke(place.map(rachis), Vga::Grey, std::max(canvas.LineWidth(), 0.012 * l));
    if (!detailed) return;
    // Barbs, slanting from the shaft towards the tip.
    QPainterPath barbs;
    for (qreal u = 0.34; u < 0.95; u += 0.085) {
        barbs.addPath(Band({u * l, 0}, {(u + 0.10) * l, -0.17 * l}, 0.8 * canvas.LineWidth()));
        barbs.addPath(Band({u * l, 0}, {(u + 0.08) * l, 0.10 * l}, 0.8 * canvas.LineWidth()));
    }
    canvas.Fill(place.map(barbs.intersected(Inset(vane, 2.5 * canvas.LineWidth()))), Vga::Grey);
}
}  // namespace

void DrawQuill(Canvas& canvas, QPointF nib, qreal length, qreal angle, Shadow shadow) {
    const QTransform place = Placement(nib, -angle);
    const qreal l = length;
    DrawQuillVane(canvas, place, length, shadow);
    canvas.Draw(place.map(Box(0.10 * l, -0.022 * l, 0.16 * l, 0.044 * l)), Vga::Silver, Vga::Black);
    canvas.Fill(
        place.map(Box(0.11 * l, -0.022 * l + canvas.LineWidth(), 0.14 * l, canvas.LineWidth())),
        Vga::White);
    canvas.Draw(place.map(Polygon({{0, 0}, {0.11 * l, -0.022 * l}, {0.11 * l, 0.022 * l}})),
                Vga::Grey, Vga::Black);
    // The nib is wet with ink.
    canvas.Fill(place.map(Polygon({{0, 0}, {0.05 * l, -0.011 * l}, {0.05 * l, 0.011 * l}})),
                Vga::Black);
}

void DrawHandwriting(Canvas& canvas, QPointF end, qreal width, int lines) {
    constexpr qreal kLineSpacing = 12;
    // A made-up cursive hand: "e" and "l" are loops, short and tall, "n" is a hump, and a blank
    // lifts the pen. The text is long enough that no two lines start alike.
    constexpr std::string_view kHand = "lene nel enlen enel nle lnen eln nele ";
    QPainterPath writing;
    std::size_t letter = 0;
    for (int line = 0; line < lines; ++line) {
        const qreal y = end.y() - (lines - 1 - line) * kLineSpacing;
        const qreal right = end.x() + (line == lines - 1 ? 0 : 12);
        qreal x = end.x() - width;
        writing.moveTo(x, y);
        while (x < right - 4) {
            const char shape = kHand[letter++ % kHand.size()];
            if (shape == ' ') {
                x += 4;
                writing.moveTo(x, y);
            } else if (shape == 'n') {
                writing.cubicTo(x + 0.5, y - 4, x + 3.5, y - 4, x + 4, y);
                x += 4;
            } else {
                const qreal height = shape == 'l' ? 8 : 4;
                writing.cubicTo(x + 5, y - height, x - 1.5, y - height, x + 3, y);
                x += 3;
            }
        }
    }
    canvas.Stroke(writing, Vga::Navy, 1.2);
}

}  // namespace qm::art
