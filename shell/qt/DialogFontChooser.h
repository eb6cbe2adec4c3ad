#pragma once

#include "resources/DialogTemplate.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

// Where the dialogs' font comes from.
enum class DialogFontSource {
    // The templates' own font where it draws every text right, else the desktop's.
    Template,
    // The desktop's sans-serif UI font.
    Desktop,
};

// Where the free font of the templates' family is found once Wine's fonts are installed.
inline constexpr char kTemplateFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Chooses where every dialog made from now on takes its font. A run uses the templates' font.
void UseDialogFontSource(DialogFontSource source);
DialogFontSource CurrentDialogFontSource();

// The font that the template names, at its size, from the system or from `fontFile`, which is
// loaded for this program only; nothing when neither has it or when it draws a text of some
// template wrongly on screens of `devicePixelRatio`. Text shaping is off: it would merge letters
// into ligatures (a "TM" drawn as the trade mark sign) that the templates never meant.
std::optional<QFont> TemplateFont(const DialogTemplate& dialogTemplate, qreal devicePixelRatio,
                                  const QString& fontFile = QString::fromLatin1(kTemplateFontFile));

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
