#pragma once

#include <QFont>
#include <QStringList>

namespace qm {

// The checks that decide whether the templates' own font can be the dialogs' (DialogFonts.h).

// Whether `font` draws each of `texts` as its own characters on screens of `devicePixelRatio`:
// every one with a glyph of its own in the font, none merged with its neighbour, none drawn
// from another font, and each drawn at the screen's scale (a font made only of pictures for a
// few pixel sizes draws them unscaled on a sharper screen, in spaces twice their width).
bool DrawsEveryTextRight(const QFont& font, const QStringList& texts, qreal devicePixelRatio);

// Whether each of `texts`, laid out in `font`, is drawn one glyph a character, each the font's own
// for that character: nothing merged, nothing from another font. The check above lays the texts
// out only where Qt may shape them.
bool LaysOutEveryTextUnmerged(const QFont& font, const QStringList& texts);

// The texts of every control of every template, line by line.
QStringList TemplateTexts();

}  // namespace qm
