#pragma once

#include "resources/DialogTemplate.h"
#include "shell/qt/DialogUnits.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <utility>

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

// The dialogs' font and its base units, as a run chooses and measures them. The user interface
// owns one and hands it to every dialog window it builds: every dialog of a run uses the same
// font, so its texts are checked and measured once, not at every showing.
class DialogFonts {
public:
    // `fontFile` holds the templates' family where the system lacks it; it is loaded for this
    // program only, when a template first asks for it.
    explicit DialogFonts(DialogFontSource source = DialogFontSource::Template,
                         QString fontFile = QString::fromLatin1(kTemplateFontFile));

    DialogFontSource source() const { return source_; }

    // The font of a dialog at the application's screen scale: the template's own (TemplateFont)
    // where the source allows it, else the desktop's sans-serif UI font.
    QFont FontOf(const DialogTemplate& dialogTemplate);
    // The font that the template names, at its size, from the system or from the font file;
    // nothing when neither has it or when it draws a text of some template wrongly on screens
    // of `devicePixelRatio`. Text shaping is off: it would merge letters into ligatures (a "TM"
    // drawn as the trade mark sign) that the templates never meant.
    std::optional<QFont> TemplateFont(const DialogTemplate& dialogTemplate, qreal devicePixelRatio);
    // FittingBaseUnits of `font`, measured once.
    BaseUnits BaseUnitsOf(const QFont& font);

private:
    // Loads the font file once; false when it is missing or unreadable.
    bool LoadFontFile();
    bool DrawsEveryTemplateTextRight(const QFont& font, qreal devicePixelRatio);

    DialogFontSource source_;
    QString fontFile_;
    std::optional<bool> fontFileLoaded_;
    std::map<std::pair<QString, qreal>, bool> drawsRight_;  // by the font's key and the ratio
    QHash<QString, BaseUnits> baseUnits_;                   // by the font's key
};

}  // namespace qm
