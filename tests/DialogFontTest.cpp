// The dialogs' font: the templates' own family from Wine's free font, without the ligatures that
// would draw "HTML" as "H™L"; the desktop's font when it is not there; pages at their true size.

#include "resources/ResourceIds.h"
#include "shell/qt/DialogFontChooser.h"
#include "shell/qt/DialogUnits.h"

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
};

TEST_F(DialogFontTest, TheTemplatesFamilyComesFromWinesFontWithoutShaping) {
    const std::optional<QFont> font = TemplateFont(page, 1);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font->pointSize(), 8);
    EXPECT_TRUE(font->styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(DialogFont(page), *font);  // the tests run at scale 1
}

TEST_F(DialogFontTest, TheCheckSeesLettersMergedByShaping) {
    QFont shaped = *TemplateFont(page, 1);
    shaped.setStyleStrategy(QFont::PreferDefault);
    EXPECT_FALSE(DrawsEveryTextRight(shaped, {QStringLiteral("HTML")}, 1));
    EXPECT_FALSE(DrawsEveryTextRight(shaped, TemplateTexts(), 1));
    EXPECT_TRUE(DrawsEveryTextRight(*TemplateFont(page, 1), TemplateTexts(), 1));
}

// The check takes Qt at its word that a font asking for no shaping has its Latin texts drawn
// glyph by glyph, each character's own glyph, and lays nothing out: this lays them all out.
TEST_F(DialogFontTest, TheTemplateFontDrawsEveryTemplateTextGlyphByGlyph) {
    EXPECT_TRUE(LaysOutEveryTextUnmerged(*TemplateFont(page, 1), TemplateTexts()));
}

TEST_F(DialogFontTest, TheCheckSeesCharactersTheFontLacks) {
    EXPECT_FALSE(DrawsEveryTextRight(*TemplateFont(page, 1), {QStringLiteral("\u4E2D\u6587")}, 1));
}

TEST_F(DialogFontTest, TheCheckSeesAFontOfPicturesThatCannotScale) {
    // Wine's font holds pictures of its letters for a few pixel sizes, no outlines: on a screen
    // of twice the density it would draw them at half their size.
    EXPECT_FALSE(TemplateFont(page, 2).has_value());
    EXPECT_FALSE(DrawsEveryTextRight(*TemplateFont(page, 1), {QStringLiteral("HTML")}, 2));
    const QFont outlines = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_TRUE(DrawsEveryTextRight(outlines, {QStringLiteral("HTML")}, 2));
}

TEST_F(DialogFontTest, PagesComeOutAtTheirTrueSize) {
    const BaseUnits units = DialogBaseUnits(*TemplateFont(page, 1));
    const QRect size = ToPixels(DialogRect{0, 0, 280, 232}, units);
    // About 420 by 377 pixels at 96 dots an inch, as with the original bitmap font.
    EXPECT_NEAR(size.width(), 430, 15);
    EXPECT_NEAR(size.height(), 377, 5);
}

TEST(DialogFontFallback, WithoutTheFontTheDesktopsFontIsUsed) {
    DialogTemplate elsewhere = *FindDialogTemplate(IDD_INTRO);
    elsewhere.fontName = "Quillmaker Missing Sans";
    EXPECT_FALSE(TemplateFont(elsewhere, 1, QStringLiteral("/nonexistent/font.ttf")).has_value());

    UseDialogFontSource(DialogFontSource::Desktop);
    EXPECT_EQ(DialogFont(*FindDialogTemplate(IDD_INTRO)),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    UseDialogFontSource(DialogFontSource::Template);
}

}  // namespace
}  // namespace qm
