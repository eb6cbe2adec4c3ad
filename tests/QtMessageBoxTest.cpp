// The message boxes' keyboard: what Escape and Close answer, box by box.

#include "resources/ResourceIds.h"
#include "shell/qt/MessageBoxWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qm {
namespace {

enum class Gesture { Escape, Close };

struct EscapeCase {
    BoxButtons buttons;
    Gesture gesture;
    int answer;  // -1: the box stays open
};

const EscapeCase kEscapeCases[] = {
    {BoxButtons::YesNo, Gesture::Escape, -1},
    {BoxButtons::YesNo, Gesture::Close, -1},
    {BoxButtons::YesNoCancel, Gesture::Escape, IDCANCEL},
    {BoxButtons::YesNoCancel, Gesture::Close, IDCANCEL},
    {BoxButtons::Ok, Gesture::Escape, IDOK},
    {BoxButtons::Ok, Gesture::Close, IDOK},
};

// Shows the box and, once it is on screen, makes the gesture. A box that is still open then
// is answered Yes, so that the test never hangs.
int AnswerAfter(BoxButtons buttons, Gesture gesture, bool& stayedOpen) {
    MessageBoxWindow box("Copy the picture?", "Create Copy of Image File", BoxIcon::Question,
                         buttons);
    QTimer::singleShot(0, &box, [&] {
        if (gesture == Gesture::Escape) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            box.close();
        }
        QTimer::singleShot(0, &box, [&] {
            stayedOpen = box.isVisible();
            if (stayedOpen) box.button(QMessageBox::Yes)->click();
        });
    });
    return box.Ask();
}

TEST(MessageBoxWindow, EscapeAndCloseAnswerOnlyWhereTheBoxHasCancelOrOk) {
    for (const EscapeCase& c : kEscapeCases) {
        SCOPED_TRACE(testing::Message() << "buttons " << static_cast<int>(c.buttons)
                                        << (c.gesture == Gesture::Escape ? ", Escape" : ", Close"));
        bool stayedOpen = false;
        const int answer = AnswerAfter(c.buttons, c.gesture, stayedOpen);
        if (c.answer == -1) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(answer, IDYES);
        } else {
            EXPECT_FALSE(stayedOpen);
            EXPECT_EQ(answer, c.answer);
        }
    }
}

TEST(MessageBoxWindow, AYesNoBoxHasNoCloseButton) {
    const MessageBoxWindow yesNo("?", "?", BoxIcon::Question, BoxButtons::YesNo);
    EXPECT_FALSE(yesNo.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const MessageBoxWindow ok("!", "!", BoxIcon::Warning, BoxButtons::Ok);
    EXPECT_TRUE(ok.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Where nobody is there to answer a box (QUILLMAKER_UNATTENDED, on the offscreen platform that
// the tests run on), it is never shown: it fails at once with what it would have said. Left
// empty, the variable says nothing, and the box waits for its answer.
struct UnattendedCase {
    const char* value;
    std::string said;  // empty: the box was shown and answered
};

TEST(MessageBoxWindow, ABoxThatNobodyCanAnswerSaysWhatItWouldHaveSaidInsteadOfWaiting) {
    const UnattendedCase cases[] = {
        {"1", "nobody is there to answer the box \"Open\": The file was not found."},
        {"", ""},
    };
    for (const UnattendedCase& c : cases) {
        SCOPED_TRACE(std::string("QUILLMAKER_UNATTENDED=") + c.value);
        qputenv("QUILLMAKER_UNATTENDED", c.value);
        MessageBoxWindow box("The file was not found.", "Open", BoxIcon::Error, BoxButtons::Ok);
        bool shown = false;
        QTimer::singleShot(0, &box, [&] {
            shown = box.isVisible();
            box.button(QMessageBox::Ok)->click();
        });
        std::string said;
        int answer = -1;
        try {
            answer = box.Ask();
        } catch (const UnansweredBox& unanswered) {
            said = unanswered.what();
        }
        qunsetenv("QUILLMAKER_UNATTENDED");
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(shown, c.said.empty());
        EXPECT_EQ(answer, c.said.empty() ? IDOK : -1);
    }
}

}  // namespace
}  // namespace qm
