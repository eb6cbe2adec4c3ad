// The desktop program as a new user starts it: the welcome page and no main window, and a clean
// end after Cancel.

#include "shell/posix/PosixOs.h"
#include "shell/qt/QtUi.h"
#include "wizard/WizardApp.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(QtStartUp, ShowsTheWelcomePageAloneAndEndsAfterCancel) {
    QtUi ui;
    PosixOs os;
    Platform platform{ui, os};
    QString shownTitle;
    int visibleWindows = -1;
    QTimer::singleShot(0, [&] {
        QWidget* page = QApplication::activeModalWidget();
        ASSERT_NE(page, nullptr);
        shownTitle = page->windowTitle();
        visibleWindows = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) ++visibleWindows;
        }
        QTest::keyClick(page, Qt::Key_Escape);
    });
    WizardApp app(platform);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(shownTitle, QStringLiteral("Quillmaker"));
    EXPECT_EQ(visibleWindows, 1);
    EXPECT_EQ(app.mainWindow(), nullptr);
}

}  // namespace
}  // namespace qm
