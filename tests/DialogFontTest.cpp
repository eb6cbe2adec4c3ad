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
    const std::optional<QFont> font = TemplateFont(page);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font->pointSize(), 8);
    EXPECT_TRUE(font->styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(DialogFont(page), *font);
}

TEST_F(DialogFontTest, TheCheckSeesLettersMergedByShaping) {
    QFont shaped = *TemplateFont(page);
    shaped.setStyleStrategy(QFont::PreferDefault);
    EXPECT_FALSE(DrawsEveryTextRight(shaped, {QStringLiteral("HTML")}));
    EXPECT_FALSE(DrawsEveryTextRight(shaped, TemplateTexts()));
    EXPECT_TRUE(DrawsEveryTextRight(*TemplateFont(page), TemplateTexts()));
}

TEST_F(DialogFontTest, TheCheckSeesCharactersTheFontLacks) {
    EXPECT_FALSE(DrawsEveryTextRight(*TemplateFont(page), {QStringLiteral("\u4E2D\u6587")}));
}

TEST_F(DialogFontTest, PagesComeOutAtTheirTrueSize) {
    const BaseUnits units = DialogBaseUnits(*TemplateFont(page));
    const QRect size = ToPixels(DialogRect{0, 0, 280, 232}, units);
    // About 420 by 377 pixels at 96 dots an inch, as with the original bitmap font.
    EXPECT_NEAR(size.width(), 430, 15);
    EXPECT_NEAR(size.height(), 377, 5);
}

TEST(DialogFontFallback, WithoutTheFontTheDesktopsFontIsUsed) {
    DialogTemplate elsewhere = *FindDialogTemplate(IDD_INTRO);
    elsewhere.fontName = "Quillmaker Missing Sans";
    EXPECT_FALSE(TemplateFont(elsewhere, QStringLiteral("/nonexistent/font.ttf")).has_value());

    UseDialogFontSource(DialogFontSource::Desktop);
    EXPECT_EQ(DialogFont(*FindDialogTemplate(IDD_INTRO)),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    UseDialogFontSource(DialogFontSource::Template);
}

}  // namespace
}  // namespace qm
