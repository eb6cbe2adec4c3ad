// What a dialog's window decides whatever toolkit draws it: failures kept out of the toolkit's
// dispatch, nothing acting once the dialog ends, and no notification for the program's own
// changes. Tested here on a window of the in-memory model; the Qt and Win32 windows are the same
// core over their widgets.

#include "resources/ResourceIds.h"
#include "resources/ids/BulletTextIds.h"
#include "shell/DialogCore.h"
#include "shell/ShownDialog.h"
#include "shell/UserActionObserver.h"
#include "shell/script/ScriptWindow.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qm {
namespace {

using ids::bullet_text::IDC_BULLET_TEXT;

// A dialog that records the notifications that reach it, and fails on those it is told to.
class FailingDialog final : public Dialog {
public:
    explicit FailingDialog(Platform& platform) : Dialog(platform, IDD_BULLET_TEXT) {}

    std::vector<int> commands;
    bool failing = false;

protected:
    bool OnCommand(int controlId, Notification) override {
        commands.push_back(controlId);
        if (failing) throw std::runtime_error("handler " + std::to_string(controlId) + " failed");
        return true;
    }
};

// A back end's window over the in-memory controls, with the core's input calls open to the test.
class ModelWindow final : public DialogCore {
public:
    explicit ModelWindow(Dialog& dialog) : DialogCore(dialog), controls_(dialog.dialogTemplate()) {}

    using DialogCore::AsProgram;
    using DialogCore::Notify;
    using DialogCore::Perform;
    using DialogCore::PressArrow;
    using DialogCore::PressEnter;
    using DialogCore::Shielded;

    std::vector<int> loopsEnded;  // the results the toolkit's loop was ended with
    bool controlsFail = false;    // reading a control's state throws, as a vanished widget might

    std::string Text(int id) const override { return controls_.Text(id); }
    void SetText(int id, std::string_view text) override { controls_.SetText(id, text); }
    int Check(int id) const override { return controls_.Check(id); }
    void SetCheck(int id, int state) override { controls_.SetCheck(id, state); }
    bool IsEnabled(int id) const override {
        if (controlsFail) throw std::logic_error("control " + std::to_string(id) + " is gone");
        return controls_.IsEnabled(id);
    }
    void Enable(int id, bool enabled) override { controls_.Enable(id, enabled); }
    int Focus() const override { return controls_.Focus(); }
    void SetFocus(int id) override { controls_.SetFocus(id); }
    void SelectAllText(int id) override { controls_.SelectAllText(id); }
    void Center() override {}
    void LoadPictureButton(int) override {}
    int ListInsert(int id, int index, std::string_view text) override {
        return controls_.ListInsert(id, index, text);
    }
    void ListDelete(int id, int index) override { controls_.ListDelete(id, index); }
    int ListCount(int id) const override { return controls_.ListCount(id); }
    std::string ListText(int id, int index) const override { return controls_.ListText(id, index); }
    int ListSelection(int id) const override { return controls_.ListSelection(id); }
    void ListSelect(int id, int index) override { controls_.ListSelect(id, index); }

private:
    void EndLoop(int result) override { loopsEnded.push_back(result); }

    ScriptWindow controls_;
};

// Counts what the observer is told of the user's actions.
class CountingObserver final : public UserActionObserver {
public:
    int acting = 0;
    int acted = 0;

    void DialogShown(const Dialog&, DialogWindow&) override {}
    void DialogEnded(DialogWindow&) override {}
    void UserTakesOver(DialogWindow&) override {}
    void Acting(DialogWindow&, const UserAction&) override { ++acting; }
    void Acted(DialogWindow&, const UserAction&) override { ++acted; }
    bool KeyPressed(DialogWindow&, std::optional<ArrowKey>, int) override { return false; }
    void KeyReleased() override {}
    void OtherInput() override {}
    void BoxAnswered(int) override {}
    void FileChosen(const std::optional<std::string>&) override {}
    void ColorChosen(const std::optional<Rgb>&) override {}
};

class DialogCoreTest : public testing::Test {
protected:
    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
    FailingDialog dialog{platform};
    ModelWindow window{dialog};
    ShownDialog shown{dialog, window};
    CountingObserver observer;
};

TEST_F(DialogCoreTest, AFailingHandlerEndsTheWindowAndIsRethrownOnceAfterTheLoop) {
    dialog.failing = true;
    window.Notify(IDOK, Notification::Clicked);
    EXPECT_TRUE(window.hasEnded());
    EXPECT_EQ(window.result(), IDCANCEL);
    EXPECT_EQ(window.loopsEnded, std::vector<int>{IDCANCEL});
    EXPECT_THROW(
        {
            try {
                window.RethrowFailure();
            } catch (const std::runtime_error& failure) {
                EXPECT_STREQ(failure.what(), "handler 1 failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_NO_THROW(window.RethrowFailure());
}

TEST_F(DialogCoreTest, AFailureWhileEnterIsDecidedEndsTheWindowAsAHandlersDoes) {
    window.controlsFail = true;
    const EnterKeyEffect effect = window.PressEnter(IDC_BULLET_TEXT, EnterKeyWith::Nothing);
    EXPECT_EQ(effect.kind, EnterKeyEffect::Kind::None);
    EXPECT_EQ(window.loopsEnded, std::vector<int>{IDCANCEL});
    EXPECT_THROW(window.RethrowFailure(), std::logic_error);
}

// The window's own start-up code runs shielded too, and may fail after a handler did.
TEST_F(DialogCoreTest, TheFirstFailureIsTheOneKept) {
    window.Shielded([] { throw std::runtime_error("first"); });
    window.Shielded([] { throw std::logic_error("second"); });
    EXPECT_THROW(window.RethrowFailure(), std::runtime_error);
    EXPECT_NO_THROW(window.RethrowFailure());
}

TEST_F(DialogCoreTest, OnceTheDialogEndsNothingTheUserDoesReachesIt) {
    window.SetObserver(&observer);
    window.Notify(IDC_BULLET_TEXT, Notification::Changed);
    ASSERT_EQ(dialog.commands.size(), 1u);
    EXPECT_EQ(observer.acting, 1);
    EXPECT_EQ(observer.acted, 1);

    window.End(IDOK);
    window.Notify(IDOK, Notification::Clicked);
    window.Perform(UserAction{UserAction::Kind::Escape});
    window.Perform(UserAction{UserAction::Kind::Close});
    EXPECT_EQ(window.PressEnter(-1, EnterKeyWith::Nothing).kind, EnterKeyEffect::Kind::None);
    window.SetFocus(IDC_BULLET_TEXT);
    EXPECT_FALSE(window.PressArrow(ArrowKey::Up, [](int) { return true; }));
    EXPECT_EQ(dialog.commands.size(), 1u);
    EXPECT_EQ(observer.acting, 1);
    EXPECT_EQ(window.result(), IDOK);
}

TEST_F(DialogCoreTest, WhatTheProgramChangesNotifiesNothingEvenWhenTheChangeFails) {
    window.AsProgram([&] { window.Notify(IDC_BULLET_TEXT, Notification::Changed); });
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_THROW(window.AsProgram([] { throw std::runtime_error("the widget refused"); }),
                 std::runtime_error);
    window.Notify(IDC_BULLET_TEXT, Notification::Changed);
    EXPECT_EQ(dialog.commands, std::vector<int>{IDC_BULLET_TEXT});
}

TEST_F(DialogCoreTest, EscapeAndCloseAreTheDialogsCancel) {
    window.Perform(UserAction{UserAction::Kind::Escape});
    window.Perform(UserAction{UserAction::Kind::Close});
    EXPECT_EQ(dialog.commands, (std::vector<int>{IDCANCEL, IDCANCEL}));
}

}  // namespace
}  // namespace qm
