#include "resources/art/Props.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "resources/art/Shapes.h"

// Index, in the order of the header: the panel ground and frame, the homepage sheet, the quill
// and its writing, then the emblems of the steps.

namespace qm::art {

namespace {
constexpr QPointF kShadowOffset(4, 4);

void CastShadow(Canvas& canvas, const QPainterPath& shape) {
    canvas.Veil(shape.translated(kShadowOffset), Vga::Black);
}

// Gives a flat shape depth by sweeping it `depth` pixels towards the lower right, away from the
// light, before drawing its face on top.
void DrawSolid(Canvas& canvas, const QPainterPath& face, qreal depth, Vga faceColour, Vga side) {
    QPainterPath solid = face;
    for (qreal step = 0.5; step <= depth; step += 0.5) {
        solid = solid.united(face.translated(step, step));
    }
    CastShadow(canvas, solid);
    canvas.Draw(solid, side, Vga::Black);
    canvas.Draw(face, faceColour, Vga::Black);
}

QTransform Placement(QPointF origin, qreal angle) {
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.rotate(angle);
    return place;
}

// ---- The homepage sheet -------------------------------------------------------------------

constexpr qreal kCornerFold = 14;

// Which colours a part of the sheet is shown in: its own, or the greys of a part done earlier.
enum class Emphasis { Done, Current };

Emphasis EmphasisOf(Stage part, Stage stage) {
    return (part == stage || stage == Stage::Finished) ? Emphasis::Current : Emphasis::Done;
}

Vga Tone(Emphasis emphasis, Vga colour) {
    return emphasis == Emphasis::Current ? colour : Vga::Silver;
}

QPainterPath SheetOutline(QPointF origin) {
    const qreal x = origin.x();
    const qreal y = origin.y();
    const qreal right = x + kSheetSize.width();
    const qreal bottom = y + kSheetSize.height();
    return Polygon({{x, y}, {right - kCornerFold, y}, {right, y + kCornerFold}, {right, bottom},
                    {x, bottom}});
}

// A tiled background of small diamonds, the kind of picture a homepage repeats behind its text.
void DrawTiledGround(Canvas& canvas, const QPainterPath& page, QPointF origin) {
    constexpr qreal kTile = 12;
    QPainterPath diamonds;
    QPainterPath centres;
    for (qreal y = 0; y < kSheetSize.height(); y += kTile) {
        for (qreal x = 0; x < kSheetSize.width(); x += kTile) {
            const QPointF centre = origin + QPointF(x + kTile / 2, y + kTile / 2);
            diamonds.addPath(Polygon({centre + QPointF(0, -4), centre + QPointF(4, 0),
                                      centre + QPointF(0, 4), centre + QPointF(-4, 0)}));
            centres.addRect(QRectF(centre - QPointF(1, 1), QSizeF(2, 2)));
        }
    }
    canvas.Veil(diamonds.intersected(page), Vga::Aqua);
    canvas.Fill(centres.intersected(page), Vga::Teal);
}

void DrawHeadings(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    canvas.Fill(Box(origin.x() + 22, origin.y() + 12, 68, 8), Tone(emphasis, Vga::Navy));
    canvas.Fill(Box(origin.x() + 32, origin.y() + 25, 48, 3), Tone(emphasis, Vga::Blue));
    canvas.Fill(Box(origin.x() + 8, origin.y() + 33, 96, 1), Tone(emphasis, Vga::Grey));
}

void DrawSheetPicture(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    const QRectF box(origin + QPointF(36, 39), QSizeF(40, 30));
    if (emphasis == Emphasis::Current) {
        canvas.Fill(box, Vga::Black);
        DrawLandscape(canvas, box.adjusted(1, 1, -1, -1));
        return;
    }
    canvas.Fill(box, Vga::Silver);
    canvas.Fill(box.adjusted(1, 1, -1, -1), Vga::White);
    canvas.Fill(Polygon({{box.left() + 1, box.bottom() - 1}, {box.left() + 14, box.top() + 12},
                         {box.left() + 24, box.top() + 20}, {box.left() + 30, box.top() + 15},
                         {box.right() - 1, box.bottom() - 1}}),
                Vga::Silver);
}

void DrawParagraph(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    constexpr std::array<qreal, 5> kWidths{92, 88, 92, 90, 54};
    qreal y = origin.y() + 76;
    for (const qreal width : kWidths) {
        canvas.Fill(Box(origin.x() + 10, y, width, 2), Tone(emphasis, Vga::Black));
        y += 4;
    }
}

void DrawBulletList(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    constexpr std::array<qreal, 3> kWidths{56, 70, 44};
    qreal y = origin.y() + 101;
    for (const qreal width : kWidths) {
        canvas.Fill(Box(origin.x() + 12, y - 1, 4, 4), Tone(emphasis, Vga::Red));
        canvas.Fill(Box(origin.x() + 20, y, width, 2), Tone(emphasis, Vga::Black));
        y += 6;
    }
}

// A link as browsers of the day show one: blue and underlined.
void DrawLinkText(Canvas& canvas, QPointF start, qreal width, Emphasis emphasis) {
    canvas.Fill(Box(start.x(), start.y(), width, 2), Tone(emphasis, Vga::Blue));
    canvas.Fill(Box(start.x(), start.y() + 3, width, 1), Tone(emphasis, Vga::Blue));
}

void DrawLinkList(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    DrawLinkText(canvas, origin + QPointF(12, 121), 48, emphasis);
    DrawLinkText(canvas, origin + QPointF(12, 128), 64, emphasis);
}

void DrawEmailLine(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    const QRectF envelope(origin + QPointF(12, 135), QSizeF(8, 6));
    canvas.Draw(Box(envelope.x(), envelope.y(), envelope.width(), envelope.height()),
                Vga::White, Tone(emphasis, Vga::Blue));
    canvas.Stroke(Polygon({envelope.topLeft(), envelope.center() + QPointF(0, 0.5),
                           envelope.topRight()}),
                  Tone(emphasis, Vga::Blue), 1);
    DrawLinkText(canvas, origin + QPointF(24, 136), 44, emphasis);
}

// ---- The quill ----------------------------------------------------------------------------

// Below this length a quill has no room for barbs and splits.
constexpr qreal kDetailedQuill = 60;

void DrawQuillVane(Canvas& canvas, const QTransform& place, qreal length, Shadow shadow) {
    const bool detailed = length >= kDetailedQuill;
    const qreal l = length;
    QPainterPath vane;
    vane.moveTo(0.22 * l, 0);
    vane.cubicTo(0.40 * l, -0.17 * l, 0.80 * l, -0.15 * l, 1.00 * l, -0.03 * l);
    vane.cubicTo(0.80 * l, 0.05 * l, 0.45 * l, 0.10 * l, 0.22 * l, 0);
    if (detailed) {
        // Two splits in the vane's edges, where the barbs have parted.
        vane = vane.subtracted(Polygon({{0.55 * l, -0.17 * l}, {0.60 * l, -0.10 * l},
                                        {0.61 * l, -0.17 * l}}));
        vane = vane.subtracted(Polygon({{0.70 * l, 0.08 * l}, {0.74 * l, 0.035 * l},
                                        {0.75 * l, 0.08 * l}}));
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

// ---- Emblems ------------------------------------------------------------------------------

QPainterPath LetterT(QPointF origin, qreal height) {
    const qreal width = 0.86 * height;
    const qreal bar = 0.26 * height;
    const qreal stem = 0.28 * height;
    return Box(origin.x(), origin.y(), width, bar)
        .united(Box(origin.x() + (width - stem) / 2, origin.y(), stem, height));
}

QPainterPath Stadium(QPointF centre, qreal width, qreal height) {
    return RoundedBox(centre.x() - width / 2, centre.y() - height / 2, width, height, height / 2);
}

void DrawChainLink(Canvas& canvas, const QPainterPath& link) {
    canvas.Draw(link, Vga::Silver, Vga::Black);
    canvas.Bevel(canvas.Inside(link), Vga::White, Vga::Grey);
}

}  // namespace

void DrawLit(Canvas& canvas, const QPainterPath& shape, Vga colour, Vga light, Vga dark) {
    canvas.Draw(shape, colour, Vga::Black);
    canvas.Bevel(canvas.Inside(shape), light, dark);
}

// ---- Panel ground and frame ---------------------------------------------------------------

void DrawPanelBackdrop(Canvas& canvas) {
    const QSizeF size = canvas.Size();
    canvas.Blend(Box(0, 0, size.width(), size.height()), Vga::Teal, Vga::Navy,
                 QLineF(0, size.height() * 0.2, 0, size.height() * 1.05));
}

void DrawPanelFrame(Canvas& canvas) {
    const qreal width = canvas.Size().width();
    const qreal height = canvas.Size().height();
    canvas.Fill(Box(0, 0, width, 1), Vga::Grey);
    canvas.Fill(Box(0, 0, 1, height), Vga::Grey);
    canvas.Fill(Box(0, height - 1, width, 1), Vga::White);
    canvas.Fill(Box(width - 1, 0, 1, height), Vga::White);
    canvas.Fill(Box(1, 1, width - 2, 1), Vga::Black);
    canvas.Fill(Box(1, 1, 1, height - 2), Vga::Black);
    canvas.Fill(Box(1, height - 2, width - 2, 1), Vga::Silver);
    canvas.Fill(Box(width - 2, 1, 1, height - 3), Vga::Silver);
}

// ---- The homepage sheet -------------------------------------------------------------------

void DrawHomepageSheet(Canvas& canvas, QPointF origin, Stage stage) {
    const QPainterPath outline = SheetOutline(origin);
    CastShadow(canvas, outline);
    canvas.Draw(outline, Vga::White, Vga::Black);
    if (stage == Stage::Background) DrawTiledGround(canvas, canvas.Inside(outline), origin);
    const qreal foldX = origin.x() + kSheetSize.width() - kCornerFold;
    canvas.Draw(Polygon({{foldX, origin.y()}, {foldX, origin.y() + kCornerFold},
                         {foldX + kCornerFold, origin.y() + kCornerFold}}),
                Vga::Silver, Vga::Black);

    struct Part {
        Stage stage;
        void (*draw)(Canvas&, QPointF, Emphasis);
    };
    static constexpr std::array kParts{
        Part{Stage::Title, DrawHeadings},      Part{Stage::Picture, DrawSheetPicture},
        Part{Stage::Paragraph, DrawParagraph}, Part{Stage::Bullets, DrawBulletList},
        Part{Stage::Links, DrawLinkList},      Part{Stage::Email, DrawEmailLine},
    };
    for (const Part& part : kParts) {
        if (part.stage <= stage) part.draw(canvas, origin, EmphasisOf(part.stage, stage));
    }
}

// ---- The quill and its writing ------------------------------------------------------------

void DrawQuill(Canvas& canvas, QPointF nib, qreal length, qreal angle, Shadow shadow) {
    const QTransform place = Placement(nib, -angle);
    const qreal l = length;
    DrawQuillVane(canvas, place, length, shadow);
    canvas.Draw(place.map(Box(0.10 * l, -0.022 * l, 0.16 * l, 0.044 * l)), Vga::Silver,
                Vga::Black);
    canvas.Fill(place.map(Box(0.11 * l, -0.022 * l + canvas.LineWidth(), 0.14 * l,
                              canvas.LineWidth())),
                Vga::White);
    canvas.Draw(place.map(Polygon({{0, 0}, {0.11 * l, -0.022 * l}, {0.11 * l, 0.022 * l}})),
                Vga::Grey, Vga::Black);
    // The nib is wet with ink.
    canvas.Fill(place.map(Polygon({{0, 0}, {0.05 * l, -0.011 * l}, {0.05 * l, 0.011 * l}})),
                Vga::Black);
}

void DrawHandwriting(Canvas& canvas, QPointF end, qreal width, int lines) {
    constexpr qreal kLineSpacing = 12;
    // Loops and strokes of a cursive hand, repeated at a length that never lines up.
    constexpr std::array<qreal, 7> kStrokes{2.5, -1.5, 3.0, -2.5, 1.0, -3.0, 2.0};
    QPainterPath writing;
    for (int line = 0; line < lines; ++line) {
        const qreal y = end.y() - (lines - 1 - line) * kLineSpacing;
        const qreal right = end.x() + (line == lines - 1 ? 0 : 14);
        const qreal left = end.x() - width;
        writing.moveTo(left, y);
        std::size_t stroke = static_cast<std::size_t>(line) * 3;
        for (qreal x = left + 4; x <= right; x += 4) {
            writing.quadTo(x - 2, y - kStrokes[stroke % kStrokes.size()], x, y);
            ++stroke;
        }
    }
    canvas.Stroke(writing, Vga::Navy, 1.2);
}

// ---- Emblems ------------------------------------------------------------------------------

void DrawInkwell(Canvas& canvas, QPointF base) {
    const qreal x = base.x();
    const qreal y = base.y();
    const QPainterPath body = RoundedBox(x - 22, y - 24, 44, 24, 6)
                                  .united(Polygon({{x - 21, y - 18}, {x - 10, y - 29},
                                                   {x + 10, y - 29}, {x + 21, y - 18}}));
    CastShadow(canvas, body);
    canvas.Draw(body, Vga::Navy, Vga::Black);
    canvas.Veil(canvas.Inside(body).intersected(Box(x - 22, y - 30, 12, 30)), Vga::Blue);
    canvas.Fill(Box(x - 16, y - 20, 3, 9), Vga::White);
    canvas.Draw(Box(x - 12, y - 16, 24, 11), Vga::White, Vga::Black);
    canvas.Fill(Box(x - 9, y - 12, 18, 1), Vga::Silver);
    canvas.Fill(Box(x - 9, y - 9, 12, 1), Vga::Silver);
    const QPainterPath neck = Box(x - 9, y - 36, 18, 8);
    canvas.Draw(neck, Vga::Grey, Vga::Black);
    canvas.Bevel(canvas.Inside(neck), Vga::Silver, Vga::Black);
    canvas.Draw(Oval({x, y - 36}, 9, 3), Vga::Black, Vga::Black);
}

void DrawLandscape(Canvas& canvas, const QRectF& box) {
    const QPainterPath frame = Box(box.x(), box.y(), box.width(), box.height());
    canvas.Blend(frame, Vga::Blue, Vga::Aqua, QLineF(box.topLeft(), box.bottomLeft()));
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF at = box.topLeft();
    canvas.Fill(Disc(at + QPointF(0.75 * w, 0.28 * h), 0.13 * h + 1).intersected(frame),
                Vga::Yellow);
    const QPainterPath farHill = Oval(at + QPointF(0.25 * w, 1.05 * h), 0.55 * w, 0.5 * h);
    const QPainterPath nearHill = Oval(at + QPointF(0.85 * w, 1.15 * h), 0.65 * w, 0.45 * h);
    canvas.Dither(farHill.intersected(frame), Vga::Green, Vga::Teal);
    canvas.Fill(nearHill.intersected(frame), Vga::Green);
    canvas.Veil(nearHill.intersected(Box(box.x(), box.y(), 0.55 * w, h)).intersected(frame),
                Vga::Lime);
}

void DrawFramedPicture(Canvas& canvas, const QRectF& box) {
    constexpr qreal kWood = 7;
    const QPainterPath outer = Box(box.x(), box.y(), box.width(), box.height());
    const QRectF opening = box.adjusted(kWood, kWood, -kWood, -kWood);
    CastShadow(canvas, outer);
    canvas.Draw(outer, Vga::Olive, Vga::Black);
    canvas.Bevel(canvas.Inside(outer), Vga::Yellow, Vga::Maroon);
    // The inner edge of the frame is lit the other way round: it is the inside of a moulding.
    const QPainterPath lip = Box(opening.x() - 2, opening.y() - 2, opening.width() + 4,
                                 opening.height() + 4);
    canvas.Bevel(lip.subtracted(Inset(lip, 1)), Vga::Maroon, Vga::Yellow);
    canvas.Fill(opening, Vga::Black);
    DrawLandscape(canvas, opening.adjusted(1, 1, -1, -1));
}

void DrawBlockLetterT(Canvas& canvas, QPointF origin, qreal height) {
    const QPainterPath face = LetterT(origin, height);
    DrawSolid(canvas, face, 0.12 * height, Vga::Blue, Vga::Navy);
    canvas.Bevel(canvas.Inside(face), Vga::Aqua, Vga::Blue, 2);
}

void DrawSwatchFan(Canvas& canvas, QPointF pivot) {
    constexpr std::array<Vga, 5> kColours{Vga::Red, Vga::Yellow, Vga::Lime, Vga::Aqua,
                                          Vga::Fuchsia};
    constexpr std::array<qreal, 5> kAngles{-44, -22, 0, 22, 44};
    for (std::size_t card = 0; card < kColours.size(); ++card) {
        const QTransform place = Placement(pivot, kAngles[card]);
        const QPainterPath outline = place.map(RoundedBox(-8, -70, 16, 76, 2));
        CastShadow(canvas, outline);
        canvas.Draw(outline, Vga::White, Vga::Black);
        canvas.Fill(place.map(Box(-6, -68, 12, 46)), kColours[card]);
        canvas.Fill(place.map(Box(-6, -68, 12, 2)), Vga::White);
        canvas.Fill(place.map(Box(-5, -18, 10, 1)), Vga::Silver);
        canvas.Fill(place.map(Box(-5, -15, 7, 1)), Vga::Silver);
    }
    canvas.Draw(Disc(pivot, 3.5), Vga::Silver, Vga::Black);
    canvas.Fill(Box(pivot.x() - 1, pivot.y() - 1, 1, 1), Vga::White);
}

void DrawWritingPad(Canvas& canvas, const QRectF& box) {
    const QPainterPath pad = Box(box.x(), box.y(), box.width(), box.height());
    CastShadow(canvas, pad);
    canvas.Draw(pad, Vga::Yellow, Vga::Black);
    for (qreal y = box.y() + 16; y < box.bottom() - 3; y += 7) {
        canvas.Fill(Box(box.x() + 1, y, box.width() - 2, 1), Vga::Aqua);
    }
    canvas.Fill(Box(box.x() + 11, box.y() + 1, 1, box.height() - 2), Vga::Red);
    const QPainterPath binding = Box(box.x(), box.y(), box.width(), 9);
    canvas.Draw(binding, Vga::Maroon, Vga::Black);
    canvas.Bevel(canvas.Inside(binding), Vga::Red, Vga::Black);
    DrawHandwriting(canvas, {box.right() - 14, box.y() + 14.5 + 3 * 7}, box.width() - 30, 3);
}

void DrawBall(Canvas& canvas, QPointF centre, qreal radius, Vga colour, Vga shade) {
    const QPainterPath ball = Disc(centre, radius);
    CastShadow(canvas, ball);
    canvas.Draw(ball, colour, Vga::Black);
    const QPainterPath lit = Disc(centre - QPointF(0.3, 0.3) * radius, 0.85 * radius);
    canvas.Veil(canvas.Inside(ball).subtracted(lit), shade);
    canvas.Fill(canvas.Inside(ball).subtracted(lit.translated(0.25 * radius, 0.25 * radius)), shade);
    canvas.Fill(Disc(centre - QPointF(0.38, 0.38) * radius, 0.2 * radius + 0.5), Vga::White);
}

void DrawGlobe(Canvas& canvas, QPointF centre, qreal radius) {
    const qreal r = radius;
    const QPainterPath earth = Disc(centre, r);
    const QPainterPath inside = canvas.Inside(earth);
    CastShadow(canvas, earth);
    canvas.Draw(earth, Vga::Blue, Vga::Black);
    // Made-up continents: a few overlapping blobs.
    QPainterPath land = Oval(centre + QPointF(-0.45, -0.35) * r, 0.42 * r, 0.30 * r);
    land = land.united(Oval(centre + QPointF(-0.15, 0.05) * r, 0.18 * r, 0.45 * r));
    land = land.united(Oval(centre + QPointF(0.45, -0.45) * r, 0.30 * r, 0.18 * r));
    land = land.united(Oval(centre + QPointF(0.55, 0.40) * r, 0.25 * r, 0.30 * r));
    canvas.Fill(land.intersected(inside), Vga::Green);
    canvas.Veil(land.intersected(Disc(centre - QPointF(0.35, 0.35) * r, 0.7 * r)), Vga::Lime);
    QPainterPath grid;
    for (const qreal across : {0.45, 0.85}) grid.addEllipse(centre, across * r, r);
    for (const qreal height : {-0.5, 0.0, 0.5}) {
        const qreal half = std::sqrt(1 - height * height) * r;
        grid.moveTo(centre + QPointF(-half, height * r));
        grid.lineTo(centre + QPointF(half, height * r));
    }
    grid.moveTo(centre + QPointF(0, -r));
    grid.lineTo(centre + QPointF(0, r));
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    canvas.Fill(stroker.createStroke(grid).intersected(inside), Vga::Aqua);
    // The far side of the earth, turned from the light.
    const QPainterPath night = inside.subtracted(Disc(centre - QPointF(0.25, 0.25) * r, r));
    canvas.Veil(night, Vga::Navy);
    // A glint where the light strikes the curve.
    QPainterPath glint;
    const QRectF orbit(centre - QPointF(0.8, 0.8) * r, QSizeF(1.6, 1.6) * r);
    glint.arcMoveTo(orbit, 115);
    glint.arcTo(orbit, 115, 40);
    canvas.Stroke(glint, Vga::White, 0.04 * r + 1);
}

void DrawChainLinks(Canvas& canvas, QPointF centre) {
    const QTransform place = Placement(centre, -30);
    constexpr qreal kLength = 60;
    constexpr qreal kHeight = 26;
    constexpr qreal kThickness = 7;
    const QPainterPath first = place.map(Stadium({0, 0}, kLength, kHeight))
                                   .subtracted(place.map(Stadium({0, 0}, kLength - 2 * kThickness,
                                                                 kHeight - 2 * kThickness)));
    const QPainterPath second = first.translated(place.map(QPointF(40, 0)) - centre);
    CastShadow(canvas, first.united(second));
    DrawChainLink(canvas, first);
    DrawChainLink(canvas, second);
    // Where the links cross at the top, the first one passes in front: they hook together.
    const QPainterPath front = place.map(Box(10, -kHeight / 2 - 2, 20, kHeight / 2));
    canvas.Fill(first.intersected(front), Vga::Black);
    canvas.Fill(canvas.Inside(first).intersected(front), Vga::Silver);
    canvas.Bevel(canvas.Inside(first).intersected(front), Vga::White, Vga::Grey);
}

void DrawEnvelope(Canvas& canvas, const QRectF& box) {
    const QPainterPath paper = Box(box.x(), box.y(), box.width(), box.height());
    CastShadow(canvas, paper);
    canvas.Draw(paper, Vga::White, Vga::Black);
    canvas.Bevel(canvas.Inside(paper), Vga::White, Vga::Silver);
    const QPointF middle(box.center().x(), box.y() + 0.58 * box.height());
    QPainterPath folds;
    folds.moveTo(box.bottomLeft());
    folds.lineTo(box.center().x(), box.y() + 0.48 * box.height());
    folds.lineTo(box.bottomRight());
    canvas.Stroke(folds.intersected(canvas.Inside(paper)), Vga::Silver, 1);
    const QPainterPath flap = Polygon({box.topLeft(), box.topRight(), middle});
    canvas.Draw(flap, Vga::White, Vga::Black);
    canvas.Veil(canvas.Inside(flap), Vga::Silver);
    canvas.Draw(Disc(middle - QPointF(0, 5), 5), Vga::Red, Vga::Black);
    canvas.Fill(Disc(middle - QPointF(1.5, 6.5), 1.2), Vga::White);
}

void DrawFloppyDisk(Canvas& canvas, const QRectF& box) {
    const qreal s = box.width();
    const QPointF at = box.topLeft();
    const QPainterPath shell = Polygon({at, at + QPointF(s - 5, 0), at + QPointF(s, 5),
                                        at + QPointF(s, s), at + QPointF(0, s)});
    CastShadow(canvas, shell);
    DrawLit(canvas, shell, Vga::Navy, Vga::Blue, Vga::Black);
    const QPainterPath shutter = Box(at.x() + 0.22 * s, at.y(), 0.56 * s, 0.36 * s);
    DrawLit(canvas, shutter, Vga::Silver, Vga::White, Vga::Grey);
    canvas.Fill(Box(at.x() + 0.56 * s, at.y() + 0.06 * s, 0.12 * s, 0.24 * s), Vga::Black);
    const QPainterPath label = Box(at.x() + 0.12 * s, at.y() + 0.48 * s, 0.76 * s, 0.52 * s);
    canvas.Draw(label, Vga::White, Vga::Black);
    for (qreal y = 0.62; y < 0.95; y += 0.1) {
        canvas.Fill(Box(at.x() + 0.18 * s, at.y() + y * s, 0.64 * s, 1), Vga::Silver);
    }
    canvas.Fill(Box(at.x() + 0.18 * s, at.y() + 0.52 * s, 0.4 * s, 2), Vga::Red);
    canvas.Fill(Box(at.x() + 3, at.y() + s - 7, 3, 3), Vga::Black);
}

void DrawCheckMark(Canvas& canvas, QPointF origin, qreal size) {
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.scale(size, size);
    const QPainterPath tick = place.map(Polygon({{0.00, 0.55}, {0.16, 0.39}, {0.38, 0.60},
                                                 {0.84, 0.05}, {1.00, 0.20}, {0.38, 0.92}}));
    DrawSolid(canvas, tick, 0.06 * size, Vga::Lime, Vga::Green);
    canvas.Bevel(canvas.Inside(tick), Vga::White, Vga::Lime);
}

}  // namespace qm::art
