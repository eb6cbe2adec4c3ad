// CTL3D.DLL in a widget application: the bevelled look while registered, the previous look
// after.

#include "shell/ThreeDControls.h"
#include "shell/posix/PosixOs.h"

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

    const QColor face = QApplication::palette().color(QPalette::Window);

    ASSERT_TRUE(threeD.Load3dControls(os, &instance));
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    threeD.Unload3dControls(&instance);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), face);
}

}  // namespace
}  // namespace qm
