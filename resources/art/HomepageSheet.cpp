/*
 * Draws a homepage on a sheet of paper as it looks at a given stage. DrawHomepageSheet lays down
 * shadow, paper, tiled ground and turned corner in that order, then walks a table pairing the
 * other parts with their drawing functions. A part is drawn once its stage is reached, and an
 * Emphasis worked out for it tells the function whether to use colours or silver. Positions are
 * fixed offsets from the sheet's top-left corner that fit its 112 by 148 size.
 */
#include "resources/art/HomepageSheet.h"

#include <array>

#include "resources/art/Props.h"
#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// Sizes both the corner cut from the outline and the triangle folded over it, so the two keep
// meeting if it changes.
constexpr qreal kCornerFold = 14;

// Which colours a part of the sheet is shown in: its own, or the greys of a part done earlier.
enum class Emphasis { Done, Current };

// At Paragraph, the title and picture come out Done and the paragraph Current; at Finished, every
// part is Current.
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
    return Polygon(
        {{x, y}, {right - kCornerFold, y}, {right, y + kCornerFold}, {right, bottom}, {x, bottom}});
}

// A tiled background of small diamonds, the kind of picture a homepage repeats behind its text.
void DrawTiledGround(Canvas& canvas, const QPainterPath& page, QPointF origin) {
    // Across 112 units the loop makes ten columns, the last centred at 114; down 148 units it
    // makes thirteen rows, the last centred at 150. Both overhang the sheet, so the pattern has to
    // be clipped to the page.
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
    // The three bars share the sheet's middle at 56: 22 + 68 / 2, 32 + 48 / 2 and 8 + 96 / 2.
    canvas.Fill(Box(origin.x() + 22, origin.y() + 12, 68, 8), Tone(emphasis, Vga::Navy));
    canvas.Fill(Box(origin.x() + 32, origin.y() + 25, 48, 3), Tone(emphasis, Vga::Blue));
    canvas.Fill(Box(origin.x() + 8, origin.y() + 33, 96, 1), Tone(emphasis, Vga::Grey));
}

void DrawSheetPicture(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    const QRectF box(origin + QPointF(36, 39), QSizeF(40, 30));
    // DrawLandscape takes no emphasis, so the done state is a picture of its own: a silver frame
    // round silver hills on white.
    if (emphasis == Emphasis::Current) {
        canvas.Fill(box, Vga::Black);
        DrawLandscape(canvas, box.adjusted(1, 1, -1, -1));
        return;
    }
    canvas.Fill(box, Vga::Silver);
    canvas.Fill(box.adjusted(1, 1, -1, -1), Vga::White);
    canvas.Fill(Polygon({{box.left() + 1, box.bottom() - 1},
                         {box.left() + 14, box.top() + 12},
                         {box.left() + 24, box.top() + 20},
                         {box.left() + 30, box.top() + 15},
                         {box.right() - 1, box.bottom() - 1}}),
                Vga::Silver);
}

void DrawParagraph(Canvas& canvas, QPointF origin, Emphasis emphasis) {
    // Lines start 4 apart, from 76 to 92. The widest ends at 102, leaving the same margin of 10 as
    // on the left.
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
        // Starting one unit higher centres the 4-unit bullet on its 2-unit line of text.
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
    canvas.Draw(Box(envelope.x(), envelope.y(), envelope.width(), envelope.height()), Vga::White,
                Tone(emphasis, Vga::Blue));
    canvas.Stroke(
        Polygon({envelope.topLeft(), envelope.center() + QPointF(0, 0.5), envelope.topRight()}),
        Tone(emphasis, Vga::Blue), 1);
    DrawLinkText(canvas, origin + QPointF(24, 136), 44, emphasis);
}
}  // namespace

void DrawHomepageSheet(Canvas& canvas, QPointF origin, Stage stage) {
    const QPainterPath outline = SheetOutline(origin);
    CastShadow(canvas, outline);
    canvas.Draw(outline, Vga::White, Vga::Black);
    // The ground shows at its own stage only and needs the page to clip to, so it stays out of the
    // table below. It goes down before the corner and the parts, which would otherwise be painted
    // over.
    if (stage == Stage::Background) DrawTiledGround(canvas, canvas.Inside(outline), origin);
    const qreal foldX = origin.x() + kSheetSize.width() - kCornerFold;
    canvas.Draw(Polygon({{foldX, origin.y()},
                         {foldX, origin.y() + kCornerFold},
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
        // The comparison relies on Stage being declared in wizard order: at Blank no part passes,
        // at Finished all do.
        if (part.stage <= stage) part.draw(canvas, origin, EmphasisOf(part.stage, stage));
    }
}

}  // namespace qm::art
