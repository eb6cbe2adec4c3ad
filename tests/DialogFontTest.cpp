// The dialogs' font: the templates' own family from Wine's free font, without the ligatures that
// would draw "HTML" as "H™L"; the desktop's font when it is not there; the font's base units.

#include "resources/ResourceIds.h"
#include "shell/qt/DialogFontChooser.h"
#include "shell/qt/DialogFonts.h"

#include <QFile>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace qm {
namespace {

class DialogFontTest : public testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(QString::fromLatin1(kTemplateFontFile))) {
            GTEST_SKIP() << kTemplateFontFile << " is missing: scripts/setup installs fonts-wine";
        }
    }
    const DialogTemplate& page = *FindDialogTemplate(IDD_INTRO);
    DialogFonts fonts;
};

TEST_F(DialogFontTest, TheTemplatesFamilyComesFromWinesFontWithoutShaping) {
    const std::optional<QFont> font = fonts.TemplateFont(page, 1);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font->pointSize(), 8);
    EXPECT_TRUE(font->styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(fonts.FontOf(page), *font);  // the tests run at scale 1
}

TEST_F(DialogFontTest, TheCheckSeesLettersMergedByShaping) {
    QFont shaped = *fonts.TemplateFont(page, 1);
    shaped.setStyleStrategy(QFont::PreferDefault);
    EXPECT_FALSE(DrawsEveryTextRight(shaped, {QStringLiteral("HTML")}, 1));
    EXPECT_FALSE(DrawsEveryTextRight(shaped, TemplateTexts(), 1));
    EXPECT_TRUE(DrawsEveryTextRight(*fonts.TemplateFont(page, 1), TemplateTexts(), 1));
}

// The check takes Qt at its word that a font asking for no shaping has its Latin texts drawn
// glyph by glyph, each character's own glyph, and lays nothing out: this lays them all out.
TEST_F(DialogFontTest, TheTemplateFontDrawsEveryTemplateTextGlyphByGlyph) {
    EXPECT_TRUE(LaysOutEveryTextUnmerged(*fonts.TemplateFont(page, 1), TemplateTexts()));
}

TEST_F(DialogFontTest, TheCheckSeesCharactersTheFontLacks) {
    EXPECT_FALSE(
        DrawsEveryTextRight(*fonts.TemplateFont(page, 1), {QStringLiteral("\u4E2D\u6587")}, 1));
}

TEST_F(DialogFontTest, TheCheckSeesAFontOfPicturesThatCannotScale) {
    // Wine's font holds pictures of its letters for a few pixel sizes, no outlines: on a screen
    // of twice the density it would draw them at half their size.
    EXPECT_FALSE(fonts.TemplateFont(page, 2).has_value());
    EXPECT_FALSE(DrawsEveryTextRight(*fonts.TemplateFont(page, 1), {QStringLiteral("HTML")}, 2));
    const QFont outlines = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_TRUE(DrawsEveryTextRight(outlines, {QStringLiteral("HTML")}, 2));
}

TEST_F(DialogFontTest, TheTemplatesFontHasTheBaseUnitsOfItsBitmapFont) {
    // Its 52 letters are 323 pixels wide at 8 points and 96 dots an inch, and its lines 13
    // pixels high; every template text fits at those units, so nothing is widened.
    const BaseUnits units = fonts.BaseUnitsOf(*fonts.TemplateFont(page, 1));
    EXPECT_DOUBLE_EQ(units.width, 323.0 / 52);
    EXPECT_DOUBLE_EQ(units.height, 13);
}

TEST(DialogFontFallback, WithoutTheFontTheDesktopsFontIsUsed) {
    DialogTemplate elsewhere = *FindDialogTemplate(IDD_INTRO);
    elsewhere.fontName = "Quillmaker Missing Sans";
    DialogFonts missing(DialogFontSource::Template, QStringLiteral("/nonexistent/font.ttf"));
    EXPECT_FALSE(missing.TemplateFont(elsewhere, 1).has_value());
    EXPECT_EQ(missing.FontOf(elsewhere), QFontDatabase::systemFont(QFontDatabase::GeneralFont));

    DialogFonts desktop(DialogFontSource::Desktop);
    EXPECT_EQ(desktop.FontOf(*FindDialogTemplate(IDD_INTRO)),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

}  // namespace
}  // namespace qm
