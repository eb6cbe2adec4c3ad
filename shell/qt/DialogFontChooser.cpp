#include "shell/qt/DialogFontChooser.h"

#include "resources/DialogTemplate.h"
#include "shell/qt/QtText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <unordered_set>

namespace qm {

namespace {

// The glyphs that a laid-out line of text is drawn with, in order.
QList<quint32> LaidOutGlyphs(const QFont& font, const QRawFont& raw, const QString& line) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.rawFont().familyName() != raw.familyName()) return {};  // drawn from another font
        glyphs += run.glyphIndexes();
    }
    return glyphs;
}

// The characters of `texts`, each once.
std::unordered_set<char32_t> CharactersOf(const QStringList& texts) {
    std::unordered_set<char32_t> characters;
    for (const QString& text : texts) {
        for (const char32_t character : text.toUcs4()) characters.insert(character);
    }
    return characters;
}

// Whether the font has a glyph of its own for every one of `characters`.
bool HasEveryCharacter(const QRawFont& raw, const std::unordered_set<char32_t>& characters) {
    return std::all_of(characters.begin(), characters.end(),
                       [&raw](char32_t character) { return raw.supportsCharacter(character); });
}

// Whether Qt draws `characters` in `font` glyph by glyph, each its character's own glyph from the
// font's character map: it does for a font that asks for no shaping, in the writing systems that
// need none, Latin and the characters common to all.
bool DrawnGlyphByGlyph(const QFont& font, const std::unordered_set<char32_t>& characters) {
    if ((font.styleStrategy() & QFont::PreferNoShaping) == 0) return false;
    return std::all_of(characters.begin(), characters.end(), [](char32_t character) {
        const QChar::Script script = QChar::script(character);
        return script == QChar::Script_Latin || script == QChar::Script_Common;
    });
}

// One glyph a character, each the font's own for that character: nothing merged.
bool DrawsLineUnmerged(const QFont& font, const QRawFont& raw, const QString& line) {
    return LaidOutGlyphs(font, raw, line) == raw.glyphIndexesForString(line);
}

// Whether the font's letters are drawn at the scale of a screen of `ratio`. A font made only of
// letter pictures for a few pixel sizes, not of outlines, is drawn unscaled.
bool DrawsAtScale(const QFont& font, qreal ratio) {
    const QFontInfo drawn(font);
    return qFuzzyCompare(ratio, 1) || QFontDatabase::isScalable(drawn.family(), drawn.styleName());
}

}  // namespace

QStringList TemplateTexts() {
    QStringList lines;
    for (const DialogTemplate& dialogTemplate : DialogTemplates()) {
        for (const ControlTemplate& control : dialogTemplate.controls) {
            for (const QString& line : ToWidgetText(control.text).split(QLatin1Char('\n'))) {
                if (!line.isEmpty()) lines << line;
            }
        }
    }
    return lines;
}

bool DrawsEveryTextRight(const QFont& font, const QStringList& texts, qreal devicePixelRatio) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || !DrawsAtScale(font, devicePixelRatio)) return false;
    const std::unordered_set<char32_t> characters = CharactersOf(texts);
    if (!HasEveryCharacter(raw, characters)) return false;
    // Nothing can be merged then: laying the texts out would only confirm it, at a cost that the
    // program's start would pay.
    return DrawnGlyphByGlyph(font, characters) || LaysOutEveryTextUnmerged(font, texts);
}

bool LaysOutEveryTextUnmerged(const QFont& font, const QStringList& texts) {
    const QRawFont raw = QRawFont::fromFont(font);
    // Many controls share a text ("Cancel", "< &Back"): each is laid out once.
    std::unordered_set<QString> laidOut;
    for (const QString& text : texts) {
        if (laidOut.insert(text).second && !DrawsLineUnmerged(font, raw, text)) return false;
    }
    return true;
}

}  // namespace qm
