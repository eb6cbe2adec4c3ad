// CTL3D.DLL in a widget application: the bevelled look and the classic colours while registered,
// the previous look after; every text readable on its background whatever the desktop's colours.

#include "shell/ThreeDControls.h"
#include "shell/posix/PosixOs.h"
#include "support/Contrast.h"

#include <QApplication>
#include <QStyle>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ThreeDStyle, GivesTheBevelledLookAndGivesBackThePreviousOne) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    PosixOs os({QUILLMAKER_PROGRAM_DIR});
    ThreeDControls threeD;
    int instance = 0;

    // Read after setStyle, which can change the application's palette, and before the load, so
    // that it is the colour the unload has to bring back.
    const QColor face = QApplication::palette().color(QPalette::Window);

    ASSERT_TRUE(threeD.Load3dControls(os, &instance));
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    threeD.Unload3dControls(&instance);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), face);
}

using test::ContrastRatio;
using test::kReadableContrast;

// Desktop palettes with text colours of their own: near-white text on dark faces, and the
// yellow-on-black of a high-contrast theme.
QPalette DesktopPalette(const QColor& text, const QColor& face, const QColor& field,
                        const QColor& highlight) {
    // The constructor derives the roles not set below, such as Link, from the face colour.
    // setColor without a group writes the active, inactive and disabled groups alike, so disabled
    // text starts out the same as enabled text, and the difference the test asks for has to come
    // from the load.
    QPalette palette(face, face);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::HighlightedText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::ToolTipBase, field);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

// The palette is kept beside its name because the test compares with it again after the unload.
struct DesktopCase {
    const char* name;
    QPalette palette;
};

struct TextRole {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// Text is listed twice, as the same colour has to be readable on both Base and AlternateBase. The
// eight pairs in three colour groups on three desktops make 72 contrast checks.
constexpr TextRole kTextRoles[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
    {QPalette::Text, QPalette::AlternateBase},
    {QPalette::PlaceholderText, QPalette::Base},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
    {QPalette::Link, QPalette::Base},
};

TEST(ThreeDStyle, EveryTextIsReadableOnItsBackgroundOnAnyDesktop) {
    // The high-contrast desktop puts yellow highlighted text on cyan, about 1.17 to 1 by the WCAG
    // formula, so its own colours taken over as they are would be hard to read.
    const DesktopCase desktops[] = {
        {"light",
         DesktopPalette(Qt::black, QColor(0xEF, 0xEF, 0xEF), Qt::white, QColor(0x30, 0x8C, 0xC6))},
        {"dark", DesktopPalette(QColor(0xEE, 0xEE, 0xEC), QColor(0x35, 0x35, 0x35),
                                QColor(0x2D, 0x2D, 0x2D), QColor(0x15, 0x53, 0x9E))},
        {"high contrast", DesktopPalette(Qt::yellow, Qt::black, Qt::black, Qt::cyan)},
    };
    PosixOs os({QUILLMAKER_PROGRAM_DIR});
    for (const DesktopCase& desktop : desktops) {
        // Set before the load, so that the module meets this desktop's colours and has them to
        // give back.
        QApplication::setPalette(desktop.palette);
        ThreeDControls threeD;
        int instance = 0;
        ASSERT_TRUE(threeD.Load3dControls(os, &instance));
        // Taken while the module is registered; after the unload below, the application's palette
        // is the desktop's again.
        const QPalette palette = QApplication::palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const TextRole& role : kTextRoles) {
                EXPECT_GE(ContrastRatio(palette.color(group, role.text),
                                        palette.color(group, role.background)),
                          kReadableContrast)
                    << desktop.name << " desktop, group " << group << ", text role " << role.text;
            }
            // Disabled text still looks other than enabled text.
            EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText),
                      palette.color(QPalette::Active, QPalette::ButtonText));
        }
        // Has to come before the next round sets its palette, so that each desktop starts with the
        // module unregistered.
        threeD.Unload3dControls(&instance);
        EXPECT_EQ(QApplication::palette().color(QPalette::WindowText),
                  desktop.palette.color(QPalette::WindowText))
            << "without the module the desktop's palette is used whole";
    }
}

}  // namespace
}  // namespace qm
