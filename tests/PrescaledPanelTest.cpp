// The picture buttons of every dialog, at the scale this run is given (QT_SCALE_FACTOR): at the
// scales that desktops usually give, each shows a picture scaled when the program was built, so
// that no button scales its own there. A change of the dialogs' font or of a template that moves
// a button's size off the pre-scaled sizes fails here, not only in the time a run takes.

#include "resources/art/ArtworkLoader.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/PictureButtonWidget.h"
#include "shell/qt/QtDialogWindow.h"
#include "support/BareDialog.h"
#include "support/DialogsWithThreeDLook.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using PrescaledPanelTest = test::DialogsWithThreeDLook;

TEST_F(PrescaledPanelTest, EveryPictureButtonShowsAPictureScaledInAdvance) {
    // The program's own choice of font, as a run makes it.
    DialogFonts fonts;
    int buttons = 0;
    for (const DialogTemplate& layout : DialogTemplates()) {
        test::BareDialog dialog(platform, layout.id);
        QtDialogWindow window(dialog, nullptr, fonts);
        for (const ControlTemplate& control : layout.controls) {
            if (control.kind != ControlKind::PictureButton) continue;
            ++buttons;
            window.LoadPictureButton(control.id);
            auto* button = qobject_cast<PictureButtonWidget*>(window.Widget(control.id));
            const QSize size = button->size() * button->devicePixelRatioF();
            const QString name = button->pictureName() + QLatin1Char('U');
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            const QImage prescaled = LoadPrescaledArtwork(name, size);
            ASSERT_FALSE(prescaled.isNull()) << "no picture is scaled in advance to this size";
            EXPECT_TRUE(button->ShownPicture().convertToFormat(QImage::Format_RGB32) == prescaled);
        }
    }
    EXPECT_GT(buttons, 0);
}

}  // namespace
}  // namespace qm
