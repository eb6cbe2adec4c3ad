// Every dialog as a user sees it, under each of the two dialog fonts, at the scale this run is
// given (QT_SCALE_FACTOR): with the 3D-controls module, its pictures loaded and the summary's
// paths filled in. Each picture is saved under build/screenshots/pages/scale-N/FONT/ to be
// looked at, and the picture panels are checked to fill their places.

#include "resources/ResourceIds.h"
#include "resources/ids/SummaryIds.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/PictureButtonWidget.h"
#include "shell/qt/QtDialogWindow.h"
#include "support/BareDialog.h"
#include "support/DialogsWithThreeDLook.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::BareDialog;

struct FontCase {
    DialogFontSource source;
    const char* folder;
};

constexpr FontCase kFonts[] = {
    {DialogFontSource::Template, "template"},
    {DialogFontSource::Desktop, "desktop"},
};

class PageScreenshotTest : public test::DialogsWithThreeDLook {
protected:
    // Named by the scale, the font asked for and the font drawn, which is the desktop's where
    // the templates' own does not draw right at this scale.
    static QString Folder(const FontCase& font, DialogFonts& fonts) {
        const int scale = qRound(qApp->devicePixelRatio());
        const QString drawn =
            QFontInfo(fonts.FontOf(*FindDialogTemplate(IDD_INTRO))).family().replace(' ', '-');
        const QString folder = QStringLiteral(QUILLMAKER_SCREENSHOT_DIR "/pages/scale-%1/%2-%3")
                                   .arg(scale)
                                   .arg(QString::fromLatin1(font.folder), drawn);
        QDir().mkpath(folder);
        return folder;
    }
};

void FillInTheSummary(QtDialogWindow& window) {
    window.SetText(ids::summary::IDC_HTML_LOCATION,
                   "/home/someone/Documents/Websites/Personal/Drafts/Nineteen ninety-six/"
                   "homepage.htm");
    window.SetText(ids::summary::IDC_PICTURE_LOCATION, "/home/someone/web/me.gif");
    window.SetText(ids::summary::IDC_BACKGROUND_LOCATION, "not included");
}

TEST_F(PageScreenshotTest, EveryDialogUnderBothFontsWithPanelsThatFillTheirPlaces) {
    for (const FontCase& font : kFonts) {
        DialogFonts fonts(font.source);
        const QString folder = Folder(font, fonts);
        for (const DialogTemplate& layout : DialogTemplates()) {
            BareDialog dialog(platform, layout.id);
            QtDialogWindow window(dialog, nullptr, fonts);
            if (layout.id == IDD_SUMMARY) FillInTheSummary(window);
            for (const ControlTemplate& control : layout.controls) {
                if (control.kind != ControlKind::PictureButton) continue;
                window.LoadPictureButton(control.id);
                auto* panel = qobject_cast<PictureButtonWidget*>(window.Widget(control.id));
                const QImage shown = panel->ShownPicture();
                EXPECT_EQ(shown.size(), panel->size() * panel->devicePixelRatioF())
                    << font.folder << " " << layout.id << "/" << control.id;
            }
            window.show();
            QCoreApplication::processEvents();
            const QString file = QDir(folder).filePath(QStringLiteral("%1.png").arg(layout.id));
            EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
            window.hide();
        }
    }
}

}  // namespace
}  // namespace qm
