/*
 * Builds the product name as one filled outline. Each letter function joins stems, rings and
 * slanted bands into a Glyph in letter units, with y growing downwards, so that heights above the
 * baseline are negative. ProductNameLettering sets the glyphs side by side, slants the whole word,
 * and only then measures it and fits it to the box. Pieces are united rather than just added,
 * because overlaps in a path can turn into holes under the odd-even fill rule.
 */
#include "resources/art/Lettering.h"

#include <QTransform>

#include <algorithm>
#include <array>

#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// Letters are drawn in units where the baseline is y 0 and the x-height is 20.
constexpr qreal kXHeight = 20;
constexpr qreal kAscender = 29;
constexpr qreal kStem = 5;
constexpr qreal kGap = 2.5;
constexpr qreal kSlant = 0.22;

struct Glyph {
    QPainterPath outline;
    qreal advance;
};

QPainterPath Stem(qreal x, qreal top, qreal bottom = 0) { return Box(x, top, kStem, bottom - top); }

enum class Half { Upper, Lower };

// The upper or lower half of a ring, used for arches and bowls.
QPainterPath HalfRing(QPointF centre, qreal radiusX, qreal radiusY, Half half) {
    const QPainterPath ring = Ring(centre, radiusX, radiusY, kStem);
    // The clip reaches one unit past the ring on its outer sides, so only the cut through the
    // centre trims it.
    const qreal top = half == Half::Upper ? centre.y() - radiusY - 1 : centre.y();
    return ring.intersected(Box(centre.x() - radiusX - 1, top, 2 * radiusX + 2, radiusY + 1));
}

Glyph LetterQ() {
    const QPointF centre(13.5, -kAscender / 2);
    QPainterPath q = Ring(centre, 13.5, kAscender / 2, kStem);
    q = q.united(Band({15, -8}, {28, 3}, kStem + 0.5));
    return {q, 27};
}

Glyph LetterU() {
    QPainterPath u = Stem(0, -kXHeight, -8).united(HalfRing({8.5, -8.5}, 8.5, 8.5, Half::Lower));
    return {u.united(Stem(12, -kXHeight)), 17};
}

Glyph LetterI() { return {Stem(0, -kXHeight).united(Box(0, -kAscender, kStem, kStem)), kStem}; }

Glyph LetterL() { return {Stem(0, -kAscender), kStem}; }

Glyph LetterM() {
    QPainterPath m = Stem(0, -kXHeight);
    // The second arch starts at 12, where the first arch's right stem stands, so the two share
    // that stem. The last stem ends at 12 + 12 + 5 = 29, the advance.
    for (const qreal left : {0.0, 12.0}) {
        m = m.united(HalfRing({left + 8.5, -11.5}, 8.5, 8.5, Half::Upper));
        m = m.united(Stem(left + 12, -11.5));
    }
    return {m, 29};
}

Glyph LetterA() {
    const QPainterPath bowl = Ring({8.5, -kXHeight / 2}, 8.5, kXHeight / 2, kStem);
    return {bowl.united(Stem(12, -kXHeight)), 17};
}

Glyph LetterK() {
    const QPainterPath arms =
        Band({3, -7}, {17, -kXHeight - 2}, kStem + 0.5).united(Band({8, -11}, {19, 2}, kStem + 1));
    // The arms overrun the baseline and the x-height, and this clip cuts their ends level.
    return {Stem(0, -kAscender).united(arms.intersected(Box(0, -kXHeight, 17.5, kXHeight))), 17.5};
}

Glyph LetterE() {
    QPainterPath e = Ring({9, -kXHeight / 2}, 9, kXHeight / 2, kStem);
    // The opening is cut before the bar goes in; the other way round, the cut would take a piece
    // out of the bar.
    e = e.subtracted(Box(11, -9, 8, 4.5));
    e = e.united(Box(1, -11.5, 16.5, 4));
    return {e, 18};
}

Glyph LetterR() {
    const QPainterPath shoulder =
        HalfRing({12, -12}, 8.5, 8, Half::Upper).intersected(Box(0, -21, 16, 9));
    return {Stem(0, -kXHeight).united(shoulder), 14};
}
}  // namespace

QPainterPath ProductNameLettering(const QRectF& box) {
    const std::vector<std::function<Glyph()>> letters{LetterQ, LetterU, LetterI, LetterL, LetterL,
                                                      LetterM, LetterA, LetterK, LetterE, LetterR};
    QPainterPath word;
    qreal pen = 0;
    for (const auto& letter : letters) {
        const Glyph glyph = letter();
        word = word.united(glyph.outline.translated(pen, 0));
        pen += glyph.advance + kGap;
    }
    // The shear maps x to x - 0.22 * y: the baseline stays put, and an ascender top at -29 moves
    // right by 6.38.
    word = QTransform(1, 0, -kSlant, 1, 0, 0).map(word);

    const QRectF bounds = word.boundingRect();
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // These steps reach the points in reverse: the word is centred on the origin, scaled, then
    // moved to the box's centre.
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(word);
}

}  // namespace qm::art
