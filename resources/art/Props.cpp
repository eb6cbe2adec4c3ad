/*
 * Paints each emblem as a stack of flat vector shapes, so the order of the calls is the order of
 * the layers. Most functions build an outline path, cast its shadow, draw the body over it, and
 * then add shading and highlights clipped to the inside so that the black outline survives. The
 * landscape is the exception: it has neither shadow nor outline and fills its box edge to edge,
 * ready to be set in a frame. Nothing is kept between calls; the canvas holds the whole result.
 */
#include "resources/art/Props.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <cmath>

#include "resources/art/Quill.h"
#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// Gives a flat shape depth by sweeping it `depth` pixels towards the lower right, away from the
// light, before drawing its face on top.
void DrawSolid(Canvas& canvas, const QPainterPath& face, qreal depth, Vga faceColour, Vga side) {
    // The sweep is a union of copies half a pixel apart, fine enough that slanted edges come out
    // smooth. A depth of 4.44 gives eight copies, the last shifted by 4 pixels; a depth below 0.5
    // leaves just the face.
    QPainterPath solid = face;
    for (qreal step = 0.5; step <= depth; step += 0.5) {
        solid = solid.united(face.translated(step, step));
    }
    // The shadow belongs to the swept solid, not to the face, and has to come first, as the sides
    // and then the face are painted over it.
    CastShadow(canvas, solid);
    canvas.Draw(solid, side, Vga::Black);
    canvas.Draw(face, faceColour, Vga::Black);
}

QPainterPath LetterT(QPointF origin, qreal height) {
    const qreal width = 0.86 * height;
    const qreal bar = 0.26 * height;
    const qreal stem = 0.28 * height;
    return Box(origin.x(), origin.y(), width, bar)
        .united(Box(origin.x() + (width - stem) / 2, origin.y(), stem, height));
}

// A corner radius of half the height turns the short ends into semicircles, which needs a width no
// smaller than the height.
QPainterPath Stadium(QPointF centre, qreal width, qreal height) {
    return RoundedBox(centre.x() - width / 2, centre.y() - height / 2, width, height, height / 2);
}
}  // namespace

void DrawInkwell(Canvas& canvas, QPointF base) {
    const qreal x = base.x();
    const qreal y = base.y();
    // The sloping shoulders begin 6 pixels below the top of the rounded box, so the two shapes
    // overlap and merge into a single silhouette.
    const QPainterPath body =
        RoundedBox(x - 22, y - 24, 44, 24, 6)
            .united(
                Polygon({{x - 21, y - 18}, {x - 10, y - 29}, {x + 10, y - 29}, {x + 21, y - 18}}));
    CastShadow(canvas, body);
    canvas.Draw(body, Vga::Navy, Vga::Black);
    canvas.Veil(canvas.Inside(body).intersected(Box(x - 22, y - 30, 12, 30)), Vga::Blue);
    canvas.Fill(Box(x - 16, y - 20, 3, 9), Vga::White);
    canvas.Draw(Box(x - 12, y - 16, 24, 11), Vga::White, Vga::Black);
    canvas.Fill(Box(x - 9, y - 12, 18, 1), Vga::Silver);
    canvas.Fill(Box(x - 9, y - 9, 12, 1), Vga::Silver);
    // The neck reaches one pixel below the top of the shoulders at y - 29, so no gap shows between
    // them.
    const QPainterPath neck = Box(x - 9, y - 36, 18, 8);
    canvas.Draw(neck, Vga::Grey, Vga::Black);
    canvas.Bevel(canvas.Inside(neck), Vga::Silver, Vga::Black);
    // Centred on the neck's top edge, the dark mouth hides that edge and must follow the neck. It
    // puts the top of the inkwell 39 pixels above the base.
    canvas.Draw(Oval({x, y - 36}, 9, 3), Vga::Black, Vga::Black);
}

void DrawMonitor(Canvas& canvas, const QRectF& box) {
    const qreal x = box.x();
    const qreal w = box.width();
    // The cabinet takes the upper 78 percent of the box and the foot the rest: a box 84 high has
    // 65.52 pixels of cabinet and 18.48 of foot.
    const qreal screenBottom = box.y() + 0.78 * box.height();
    const QPainterPath foot = Polygon({{x + 0.3 * w, screenBottom},
                                       {x + 0.7 * w, screenBottom},
                                       {x + 0.8 * w, box.bottom()},
                                       {x + 0.2 * w, box.bottom()}});
    const QPainterPath cabinet = RoundedBox(x, box.y(), w, screenBottom - box.y(), 3);
    // One shadow is cast for both parts before either is drawn; a separate one for the cabinet
    // would fall across the foot.
    CastShadow(canvas, cabinet.united(foot));
    DrawLit(canvas, foot, Vga::Silver, Vga::White, Vga::Grey);
    DrawLit(canvas, cabinet, Vga::Silver, Vga::White, Vga::Grey);
    // The glass, sunk into the cabinet, with a homepage on it.
    const QRectF glass(x + 6, box.y() + 6, w - 12, screenBottom - box.y() - 16);
    const QPainterPath screen = Box(glass.x(), glass.y(), glass.width(), glass.height());
    // This grey shows as a one-pixel rim above and to the left of the glass, and the white below
    // as one to the right and beneath. That is the reverse of a raised edge, so the glass looks
    // sunk. The blend then covers whatever of both lies under the glass itself.
    canvas.Fill(screen.united(screen.translated(-1, -1)), Vga::Grey);
    canvas.Fill(screen.united(screen.translated(1, 1)).subtracted(screen.translated(-1, -1)),
                Vga::White);
    canvas.Blend(screen, Vga::Navy, Vga::Blue, QLineF(glass.topLeft(), glass.bottomRight()));
    // The page touches the bottom of the glass, as if it ran on below. It is w - 28 wide and 0.78
    // times the box height less 20 high, so the box must be wider than 28 and taller than about 26
    // pixels.
    const QRectF page = glass.adjusted(8, 4, -8, 0);
    canvas.Fill(page, Vga::White);
    canvas.Fill(Box(page.x() + 4, page.y() + 3, page.width() - 8, 3), Vga::Navy);
    for (qreal y = page.y() + 9; y < page.bottom() - 2; y += 3) {
        canvas.Fill(Box(page.x() + 3, y, page.width() - 6, 1), Vga::Grey);
    }
    canvas.Fill(Oval({glass.x() + 3.5, glass.y() + 3.5}, 1.5, 1.5), Vga::White);
    // The power light and the vents.
    canvas.Fill(Box(x + w - 11, screenBottom - 7, 4, 2), Vga::Lime);
    // The glass stops 10 pixels above the cabinet's bottom, which leaves the strip for the light
    // and these five vents, at x + 7 to x + 19.
    for (qreal vent = x + 7; vent < x + 22; vent += 3) {
        canvas.Fill(Box(vent, screenBottom - 7, 1, 3), Vga::Grey);
    }
}

void DrawLandscape(Canvas& canvas, const QRectF& box) {
    const QPainterPath frame = Box(box.x(), box.y(), box.width(), box.height());
    canvas.Blend(frame, Vga::Blue, Vga::Aqua, QLineF(box.topLeft(), box.bottomLeft()));
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF at = box.topLeft();
    canvas.Fill(Disc(at + QPointF(0.75 * w, 0.28 * h), 0.13 * h + 1).intersected(frame),
                Vga::Yellow);
    // Both hills are ovals centred below the bottom edge, so just their crests show, the far one
    // at 0.55 of the height and the near one at 0.70. Clipping to the frame keeps the rest off the
    // surroundings.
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
    // The wood and the black line inside it take 8 pixels on each side, so the box must exceed 16
    // pixels both ways. A box of 106 by 86 leaves a landscape of 90 by 70.
    const QRectF opening = box.adjusted(kWood, kWood, -kWood, -kWood);
    CastShadow(canvas, outer);
    canvas.Draw(outer, Vga::Olive, Vga::Black);
    canvas.Bevel(canvas.Inside(outer), Vga::Yellow, Vga::Maroon);
    // The inner edge of the frame is lit the other way round: it is the inside of a moulding.
    const QPainterPath lip =
        Box(opening.x() - 2, opening.y() - 2, opening.width() + 4, opening.height() + 4);
    canvas.Bevel(lip.subtracted(Inset(lip, 1)), Vga::Maroon, Vga::Yellow);
    // The landscape is set one pixel in from the opening, which leaves this black as a thin line
    // round it.
    canvas.Fill(opening, Vga::Black);
    DrawLandscape(canvas, opening.adjusted(1, 1, -1, -1));
}

void DrawBlockLetterT(Canvas& canvas, QPointF origin, qreal height) {
    const QPainterPath face = LetterT(origin, height);
    // The height is that of the face alone; the sides reach about 0.12 of it further down and to
    // the right, 10 pixels for a height of 84.
    DrawSolid(canvas, face, 0.12 * height, Vga::Blue, Vga::Navy);
    canvas.Bevel(canvas.Inside(face), Vga::Aqua, Vga::Blue, 2);
}

void DrawSwatchFan(Canvas& canvas, QPointF pivot) {
    constexpr std::array<Vga, 5> kColours{Vga::Red, Vga::Yellow, Vga::Lime, Vga::Aqua,
                                          Vga::Fuchsia};
    // Paired with kColours by index, so both arrays must keep the same length. Negative angles
    // lean to the left, and later cards lie on top, so the fan overlaps from left to right.
    constexpr std::array<qreal, 5> kAngles{-44, -22, 0, 22, 44};
    for (std::size_t card = 0; card < kColours.size(); ++card) {
        const QTransform place = Placement(pivot, kAngles[card]);
        // Cards are laid out upright with the pivot at (0, 0), 70 pixels above it and 6 below, and
        // then turned about it.
        const QPainterPath outline = place.map(RoundedBox(-8, -70, 16, 76, 2));
        // Cast card by card inside the loop, so that each shadow falls on the cards already laid
        // down.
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
    // Must stay equal to the line spacing in DrawHandwriting, or the writing drifts off the
    // ruling.
    constexpr qreal kRuling = 12;  // as far apart as the lines of handwriting
    const QPainterPath pad = Box(box.x(), box.y(), box.width(), box.height());
    CastShadow(canvas, pad);
    canvas.Draw(pad, Vga::Yellow, Vga::Black);
    for (qreal y = box.y() + 2 * kRuling; y < box.bottom() - 3; y += kRuling) {
        canvas.Fill(Box(box.x() + 1, y, box.width() - 2, 1), Vga::Aqua);
    }
    canvas.Fill(Box(box.x() + 11, box.y() + 1, 1, box.height() - 2), Vga::Red);
    const QPainterPath binding = Box(box.x(), box.y(), box.width(), 9);
    canvas.Draw(binding, Vga::Maroon, Vga::Black);
    canvas.Bevel(canvas.Inside(binding), Vga::Red, Vga::Black);
    // The four baselines fall 23, 35, 47 and 59 pixels below the top, each one pixel above a rule.
    // The writing starts 16 pixels in, clear of the red margin, and the upper lines, which run up
    // to 12 pixels further, still end 6 short of the right edge.
    DrawHandwriting(canvas, {box.right() - 18, box.y() + 5 * kRuling - 1}, box.width() - 34, 4);
}

void DrawBall(Canvas& canvas, QPointF centre, qreal radius, Vga colour, Vga shade) {
    const QPainterPath ball = Disc(centre, radius);
    CastShadow(canvas, ball);
    canvas.Draw(ball, colour, Vga::Black);
    // Two crescents shade the ball, both left over outside a disc of 0.85 radius. With the disc
    // shifted up and left, the half-tone one is broad; shifted most of the way back, it leaves a
    // thin solid one. For radius 11, towards the lower right, the half-tone starts about 4.7
    // pixels from the centre and the solid shade about 8.6.
    const QPainterPath lit = Disc(centre - QPointF(0.3, 0.3) * radius, 0.85 * radius);
    canvas.Veil(canvas.Inside(ball).subtracted(lit), shade);
    canvas.Fill(canvas.Inside(ball).subtracted(lit.translated(0.25 * radius, 0.25 * radius)),
                shade);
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
        // Half the chord at that height, so that each parallel ends on the rim: at 0.5 it is 0.866
        // of the radius.
        const qreal half = std::sqrt(1 - height * height) * r;
        grid.moveTo(centre + QPointF(-half, height * r));
        grid.lineTo(centre + QPointF(half, height * r));
    }
    grid.moveTo(centre + QPointF(0, -r));
    grid.lineTo(centre + QPointF(0, r));
    // The grid is turned from lines into an area so that it can be clipped to the inside; the
    // meridians touch the rim at the poles and would otherwise paint over the outline.
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    canvas.Fill(stroker.createStroke(grid).intersected(inside), Vga::Aqua);
    // The far side of the earth, turned from the light.
    const QPainterPath night = inside.subtracted(Disc(centre - QPointF(0.25, 0.25) * r, r));
    canvas.Veil(night, Vga::Navy);
    // A glint where the light strikes the curve.
    QPainterPath glint;
    const QRectF orbit(centre - QPointF(0.8, 0.8) * r, QSizeF(1.6, 1.6) * r);
    // Qt counts these angles anticlockwise from three o'clock, so 115 to 155 lies at the upper
    // left. Without the move, arcTo would first draw a line from the path's starting point at (0,
    // 0).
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
    // Subtracting the centre turns the mapped point into a plain shift, 40 pixels along the tilted
    // axis or about (34.6, -20). The links are 60 long, so they overlap by 20.
    const QPainterPath second = first.translated(place.map(QPointF(40, 0)) - centre);
    CastShadow(canvas, first.united(second));
    DrawLit(canvas, first, Vga::Silver, Vga::White, Vga::Grey);
    DrawLit(canvas, second, Vga::Silver, Vga::White, Vga::Grey);
    // Where the links cross at the top, the first one passes in front: they hook together.
    const QPainterPath front = place.map(Box(10, -kHeight / 2 - 2, 20, kHeight / 2));
    // The second link was drawn last and covers the first at both crossings. This patch repaints
    // the first at the upper one, black and then silver inside, which restores its outline; the
    // lower crossing stays as it is.
    canvas.Fill(first.intersected(front), Vga::Black);
    canvas.Fill(canvas.Inside(first).intersected(front), Vga::Silver);
    canvas.Bevel(canvas.Inside(first).intersected(front), Vga::White, Vga::Grey);
}

void DrawEnvelope(Canvas& canvas, const QRectF& box) {
    const QPainterPath paper = Box(box.x(), box.y(), box.width(), box.height());
    CastShadow(canvas, paper);
    canvas.Draw(paper, Vga::White, Vga::Black);
    canvas.Bevel(canvas.Inside(paper), Vga::White, Vga::Silver);
    // The tip of the flap lies lower than the peak of the folds, at 0.58 against 0.48 of the
    // height, so the flap drawn later covers the place where they meet.
    const QPointF middle(box.center().x(), box.y() + 0.58 * box.height());
    QPainterPath folds;
    folds.moveTo(box.bottomLeft());
    folds.lineTo(box.center().x(), box.y() + 0.48 * box.height());
    folds.lineTo(box.bottomRight());
    canvas.Stroke(folds.intersected(canvas.Inside(paper)), Vga::Silver, 1);
    const QPainterPath flap = Polygon({box.topLeft(), box.topRight(), middle});
    canvas.Draw(flap, Vga::White, Vga::Black);
    canvas.Veil(canvas.Inside(flap), Vga::Silver);
    // The seal's centre is one radius above the tip, so its lower edge just touches the point of
    // the flap.
    canvas.Draw(Disc(middle - QPointF(0, 5), 5), Vga::Red, Vga::Black);
    canvas.Fill(Disc(middle - QPointF(1.5, 6.5), 1.2), Vga::White);
}

void DrawFloppyDisk(Canvas& canvas, const QRectF& box) {
    // The width sets the scale both ways and the height is not read, which is why the box has to
    // be square.
    const qreal s = box.width();
    const QPointF at = box.topLeft();
    const QPainterPath shell = Polygon(
        {at, at + QPointF(s - 5, 0), at + QPointF(s, 5), at + QPointF(s, s), at + QPointF(0, s)});
    CastShadow(canvas, shell);
    DrawLit(canvas, shell, Vga::Navy, Vga::Blue, Vga::Black);
    const QPainterPath shutter = Box(at.x() + 0.22 * s, at.y(), 0.56 * s, 0.36 * s);
    DrawLit(canvas, shutter, Vga::Silver, Vga::White, Vga::Grey);
    canvas.Fill(Box(at.x() + 0.56 * s, at.y() + 0.06 * s, 0.12 * s, 0.24 * s), Vga::Black);
    const QPainterPath label = Box(at.x() + 0.12 * s, at.y() + 0.48 * s, 0.76 * s, 0.52 * s);
    canvas.Draw(label, Vga::White, Vga::Black);
    // Gives four lines, at 0.62, 0.72, 0.82 and 0.92; the limit lies well between the last and the
    // next, so rounding in the sum cannot change the count.
    for (qreal y = 0.62; y < 0.95; y += 0.1) {
        canvas.Fill(Box(at.x() + 0.18 * s, at.y() + y * s, 0.64 * s, 1), Vga::Silver);
    }
    canvas.Fill(Box(at.x() + 0.18 * s, at.y() + 0.52 * s, 0.4 * s, 2), Vga::Red);
    // The notch ends 6 pixels in and the label starts at 0.12 of the width, so they stay apart on
    // disks wider than 50 pixels.
    canvas.Fill(Box(at.x() + 3, at.y() + s - 7, 3, 3), Vga::Black);
}

void DrawCheckMark(Canvas& canvas, QPointF origin, qreal size) {
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.scale(size, size);
    // The corners are given in a unit square; the transform scales them first and then moves them.
    // With origin (76, 178) and size 74, the lowest corner (0.38, 0.92) lands at about (104.1,
    // 246.1).
    const QPainterPath tick = place.map(Polygon(
        {{0.00, 0.55}, {0.16, 0.39}, {0.38, 0.60}, {0.84, 0.05}, {1.00, 0.20}, {0.38, 0.92}}));
    DrawSolid(canvas, tick, 0.06 * size, Vga::Lime, Vga::Green);
    canvas.Bevel(canvas.Inside(tick), Vga::White, Vga::Lime);
}

}  // namespace qm::art
