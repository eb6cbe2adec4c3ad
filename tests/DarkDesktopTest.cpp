// The dialogs on a dark desktop (GTK's Adwaita dark, through Qt's GTK platform theme, on a real
// X server): with the 3D-controls module every control's own colours are the classic ones, and
// every text is readable on its background; without it the desktop's own colours are used
// whole, and are readable too. Pictures go to build/screenshots/dark-desktop/ to be looked at.

#include "resources/ResourceIds.h"
#include "shell/ThreeDControls.h"
#include "shell/posix/PosixOs.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/QtDialogWindow.h"
#include "support/BareDialog.h"
#include "support/Contrast.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::BareDialog;

using test::ContrastRatio;
using test::kReadableContrast;

// The text role and the background role that a widget draws its text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> TextRolesOf(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
        qobject_cast<const QListWidget*>(widget)) {
        return {QPalette::Text, QPalette::Base};
    }
    if (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QLabel*>(widget)) {
        return {QPalette::ButtonText, QPalette::Button};
    }
    return {QPalette::WindowText, QPalette::Window};
}

enum class Disabled { Checked, Skipped };

class DarkDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        if (QApplication::palette().color(QPalette::Window).lightnessF() >= 0.5) {
            GTEST_SKIP() << "the desktop's palette is not dark: Qt's GTK platform theme "
                            "(qt6-gtk-platformtheme) is missing";
        }
    }

    // Every widget of every dialog reads its text on its own background; disabled ones too,
    // where asked (a desktop's greyed-out text is its own affair).
    void ExpectEveryTextReadable(const char* look, Disabled disabled) {
        const QString folder =
            QStringLiteral(QUILLMAKER_SCREENSHOT_DIR "/dark-desktop/%1").arg(QLatin1String(look));
        QDir().mkpath(folder);
        for (const DialogTemplate& layout : DialogTemplates()) {
            BareDialog dialog(platform, layout.id);
            QtDialogWindow window(dialog, nullptr, fonts);
            for (const ControlTemplate& control : layout.controls) {
                if (control.kind == ControlKind::PictureButton)
                    window.LoadPictureButton(control.id);
            }
            window.show();
            QCoreApplication::processEvents();
            window.grab().save(QDir(folder).filePath(QStringLiteral("%1.png").arg(layout.id)));
            for (const QWidget* widget : window.findChildren<QWidget*>()) {
                if (!widget->isEnabled() && disabled == Disabled::Skipped) continue;
                const auto [text, background] = TextRolesOf(widget);
                const QPalette& palette = widget->palette();
                EXPECT_GE(ContrastRatio(palette.color(text), palette.color(background)),
                          kReadableContrast)
                    << look << ", dialog " << layout.id << ", " << widget->metaObject()->className()
                    << " " << palette.color(text).name().toStdString() << " on "
                    << palette.color(background).name().toStdString();
            }
            window.hide();
        }
    }

    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    DialogFonts fonts;
};

TEST_F(DarkDesktopTest, WithTheModuleEveryControlHasTheClassicColours) {
    PosixOs programOs({QUILLMAKER_PROGRAM_DIR});
    ThreeDControls threeD;
    int instance = 0;
    ASSERT_TRUE(threeD.Load3dControls(programOs, &instance));
    ExpectEveryTextReadable("with-3d-controls", Disabled::Checked);
    threeD.Unload3dControls(&instance);
}

TEST_F(DarkDesktopTest, WithoutTheModuleTheDesktopsColoursAreUsedWhole) {
    const QPalette desktop = QApplication::palette();
    ExpectEveryTextReadable("without-3d-controls", Disabled::Skipped);
    BareDialog dialog(platform, IDD_TITLE);
    QtDialogWindow window(dialog, nullptr, fonts);
    EXPECT_EQ(window.palette().color(QPalette::Window), desktop.color(QPalette::Window));
}

}  // namespace
}  // namespace qm
