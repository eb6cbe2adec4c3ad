// The keyboard focus after a message box, on a real X server with no window manager: the box
// takes the keys while it is up, and once it is answered they go back to the control that had
// them, so that what the user types next lands there and presses no button.

#include "resources/ResourceIds.h"
#include "resources/ids/CompleteIds.h"
#include "shell/qt/QtUi.h"
#include "support/KeyTyping.h"
#include "support/MemoryOs.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using ids::complete::IDC_DONE;
using ids::complete::IDC_OUTPUT_FILE;

// The completion page as a user meets it with no name typed: Done is refused with a box, and
// Previous would take the user back.
class RefusingPage final : public Dialog {
public:
    explicit RefusingPage(Platform& platform) : Dialog(platform, IDD_COMPLETE) {}

    std::vector<int> pressed;

protected:
    bool OnCommand(int controlId, Notification notification) override {
        if (notification != Notification::Clicked) return true;
        pressed.push_back(controlId);
        if (controlId == IDC_DONE) {
            platform().ui.MessageBox("An entry is required.", "Quillmaker", BoxIcon::Warning,
                                     BoxButtons::Ok);
        } else if (controlId == IDC_PREVIOUS) {
            EndDialog(IDC_PREVIOUS);
        }
        return true;
    }
};

bool IsMessageBox(QWidget* top) { return qobject_cast<QMessageBox*>(top) != nullptr; }

TEST(QtFocusAfterBox, KeysTypedAfterTheBoxGoToTheEditThatHadThem) {
    QtUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    RefusingPage page(platform);
    std::string typedAfterTheBox;
    test::TestUser user({
        test::OnDialog(IDD_COMPLETE,
                       [](QWidget* top) {
                           ASSERT_TRUE(test::ActivateWindow(*top));
                           test::TypeKey(*top, Qt::Key_Return);
                       }),
        {"the box", IsMessageBox,
         [](QWidget* top) {
             ASSERT_TRUE(QTest::qWaitForWindowActive(top)) << "the box never took the keys";
             test::TypeKey(*top, Qt::Key_Return);
         }},
        test::OnDialog(IDD_COMPLETE,
                       [&](QWidget* top) {
                           auto& window = *static_cast<QtDialogWindow*>(top);
                           ASSERT_TRUE(QTest::qWaitForWindowActive(top))
                               << "the keys never came back to the page";
                           // "p" is the mnemonic of "< Previous".
                           test::TypeKey(window, Qt::Key_P);
                           typedAfterTheBox = window.Text(IDC_OUTPUT_FILE);
                           if (!window.hasEnded()) window.End(IDCANCEL);
                       }),
    });
    EXPECT_EQ(ui.RunModal(page), IDCANCEL);
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(page.pressed, std::vector<int>{IDC_DONE});
    EXPECT_EQ(typedAfterTheBox, "p");
}

}  // namespace
}  // namespace qm
