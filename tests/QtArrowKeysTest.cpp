// The arrow keys on the real dialogs: key presses on the focused widget move the focus within
// its group and check the radio buttons they reach, as on the in-memory dialogs. On an X server
// the keys are typed through the server itself (see support/KeyTyping.h).

#include "resources/ids/BackgroundIds.h"
#include "shell/ShownDialog.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/QtDialogWindow.h"
#include "support/ArrowKeyCases.h"
#include "support/ClickRecordingDialog.h"
#include "support/FakeUi.h"
#include "support/KeyTyping.h"
#include "support/MemoryOs.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

Qt::Key QtKey(ArrowKey key) {
    switch (key) {
        case ArrowKey::Up:
            return Qt::Key_Up;
        case ArrowKey::Down:
            return Qt::Key_Down;
        case ArrowKey::Left:
            return Qt::Key_Left;
        case ArrowKey::Right:
            break;
    }
    return Qt::Key_Right;
}

class QtArrowKeys : public testing::Test {
protected:
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    DialogFonts fonts;
};

TEST_F(QtArrowKeys, MoveTheFocusWithinTheGroupAndCheckRadioButtons) {
    for (const test::ArrowKeyCase& c : test::kArrowKeyCases) {
        SCOPED_TRACE(c.what);
        test::ClickRecordingDialog dialog(platform, c.page);
        QtDialogWindow window(dialog, nullptr, fonts);
        const ShownDialog shown(dialog, window);
        window.show();
        ASSERT_TRUE(test::ActivateWindow(window));
        window.SetFocus(c.focused);
        ASSERT_EQ(window.Focus(), c.focused);
        test::TypeKey(window, QtKey(c.key));
        test::ExpectArrowKeyOutcome(c, dialog, window);
    }
}

TEST_F(QtArrowKeys, TabStillFollowsTheTemplateAndSkipsTheRadioButtons) {
    test::ClickRecordingDialog dialog(platform, IDD_BACKGROUND);
    QtDialogWindow window(dialog, nullptr, fonts);
    const ShownDialog shown(dialog, window);
    window.show();
    ASSERT_TRUE(test::ActivateWindow(window));
    EXPECT_EQ(window.Focus(), ids::background::IDC_RED);
    std::vector<int> reached;
    for (int press = 0; press < 4; ++press) {
        test::TypeKey(window, Qt::Key_Tab);
        reached.push_back(window.Focus());
    }
    EXPECT_EQ(reached,
              (std::vector<int>{ids::background::IDC_GREEN, ids::background::IDC_BLUE,
                                ids::background::IDC_SELECT_COLOR, ids::background::IDC_IMAGE}));
}

}  // namespace
}  // namespace qm
