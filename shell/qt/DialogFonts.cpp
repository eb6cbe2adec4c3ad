#include "shell/qt/DialogFonts.h"

#include "shell/qt/DialogFontChooser.h"
#include "shell/qt/QtText.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace qm {

namespace {

// Whether a font of the family is installed, or loaded by this program. The families are listed
// as they are: matching the font, or resolving the family as an alias, could give whatever font
// stands in for a missing family (and matching loads it, only to compare its name).
bool HasFamily(const QFont& font) {
    return QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive);
}

}  // namespace

DialogFonts::DialogFonts(DialogFontSource source, QString fontFile)
    : source_(source), fontFile_(std::move(fontFile)) {}

QFont DialogFonts::FontOf(const DialogTemplate& dialogTemplate) {
    if (source_ == DialogFontSource::Template) {
        if (std::optional<QFont> font = TemplateFont(dialogTemplate, qGuiApp->devicePixelRatio())) {
            return *font;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

std::optional<QFont> DialogFonts::TemplateFont(const DialogTemplate& dialogTemplate,
                                               qreal devicePixelRatio) {
    QFont font(ToWidgetText(dialogTemplate.fontName), dialogTemplate.fontPoints);
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (!HasFamily(font) && !(LoadFontFile() && HasFamily(font))) return std::nullopt;
    if (!DrawsEveryTemplateTextRight(font, devicePixelRatio)) return std::nullopt;
    return font;
}

BaseUnits DialogFonts::BaseUnitsOf(const QFont& font) {
    const QString key = font.key();
    const auto found = baseUnits_.constFind(key);
    if (found != baseUnits_.constEnd()) return *found;
    return *baseUnits_.insert(key, FittingBaseUnits(font));
}

bool DialogFonts::LoadFontFile() {
    if (!fontFileLoaded_) fontFileLoaded_ = QFontDatabase::addApplicationFont(fontFile_) != -1;
    return *fontFileLoaded_;
}

bool DialogFonts::DrawsEveryTemplateTextRight(const QFont& font, qreal devicePixelRatio) {
    const std::pair key(font.key(), devicePixelRatio);
    const auto found = drawsRight_.find(key);
    if (found != drawsRight_.end()) return found->second;
    const bool right = DrawsEveryTextRight(font, TemplateTexts(), devicePixelRatio);
    drawsRight_.emplace(key, right);
    return right;
}

}  // namespace qm
