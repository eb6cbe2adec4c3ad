// What Enter does on a dialog, by the one rule that every back end, the player and the recorder
// share: the focused control's kind and state, Ctrl, and the default button's state.

#include "resources/DialogTemplate.h"
#include "shell/EnterKey.h"
#include "shell/script/ScriptWindow.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// One control of each kind that Enter treats apart, and a default button.
enum Control { kPush = 1, kPicture, kLine, kLines, kLinesTakingEnter, kCheck, kList, kDefault };

constexpr ControlTemplate kControls[] = {
    {kPush, ControlKind::PushButton, {}, "Push", style::TabStop},
    {kPicture, ControlKind::PictureButton, {}, "PICTURE", style::TabStop},
    {kLine, ControlKind::Edit, {}, "", style::TabStop},
    {kLines, ControlKind::Edit, {}, "", style::TabStop | style::MultiLine},
    {kLinesTakingEnter,
     ControlKind::Edit,
     {},
     "",
     style::TabStop | style::MultiLine | style::WantReturn},
    {kCheck, ControlKind::CheckBox, {}, "Check", style::TabStop},
    {kList, ControlKind::ListBox, {}, "", style::TabStop},
    {kDefault, ControlKind::PushButton, {}, "OK", style::TabStop | style::Default},
};
constexpr DialogTemplate kDialog{1, "Enter", 100, 100, "MS Sans Serif", 8, kControls};

enum class State { Enabled, Disabled };

struct EnterCase {
    const char* what;
    int focus;  // -1: nothing has the focus
    State focused;
    EnterKeyWith modifier;
    State defaultButton;
    EnterKeyEffect::Kind kind;
    int pressed;
};

using Kind = EnterKeyEffect::Kind;
using With = EnterKeyWith;
constexpr EnterCase kEnterCases[] = {
    {"a focused push button is pressed", kPush, State::Enabled, With::Nothing, State::Enabled,
     Kind::Click, kPush},
    {"so is a picture button", kPicture, State::Enabled, With::Nothing, State::Enabled, Kind::Click,
     kPicture},
    {"with Ctrl too", kPush, State::Enabled, With::Ctrl, State::Enabled, Kind::Click, kPush},
    {"a focused button pressed though the default is disabled", kPush, State::Enabled,
     With::Nothing, State::Disabled, Kind::Click, kPush},
    {"a disabled focused button leaves it to the default", kPush, State::Disabled, With::Nothing,
     State::Enabled, Kind::Click, kDefault},
    {"a line edit leaves it to the default", kLine, State::Enabled, With::Nothing, State::Enabled,
     Kind::Click, kDefault},
    {"a line edit with Ctrl too", kLine, State::Enabled, With::Ctrl, State::Enabled, Kind::Click,
     kDefault},
    {"a multi-line edit that wants Enter breaks the line", kLinesTakingEnter, State::Enabled,
     With::Nothing, State::Enabled, Kind::LineBreak, kLinesTakingEnter},
    {"even when the default is disabled", kLinesTakingEnter, State::Enabled, With::Nothing,
     State::Disabled, Kind::LineBreak, kLinesTakingEnter},
    {"a multi-line edit that leaves Enter presses the default", kLines, State::Enabled,
     With::Nothing, State::Enabled, Kind::Click, kDefault},
    {"and with Ctrl breaks the line", kLines, State::Enabled, With::Ctrl, State::Enabled,
     Kind::LineBreak, kLines},
    {"a disabled multi-line edit takes no line break", kLinesTakingEnter, State::Disabled,
     With::Ctrl, State::Enabled, Kind::Click, kDefault},
    {"a check box leaves it to the default", kCheck, State::Enabled, With::Nothing, State::Enabled,
     Kind::Click, kDefault},
    {"so does a list", kList, State::Enabled, With::Nothing, State::Enabled, Kind::Click, kDefault},
    {"a disabled default is not pressed", kLine, State::Enabled, With::Nothing, State::Disabled,
     Kind::None, -1},
    {"nor with a multi-line edit that leaves Enter", kLines, State::Enabled, With::Nothing,
     State::Disabled, Kind::None, -1},
    {"with no focus the default is pressed", -1, State::Enabled, With::Nothing, State::Enabled,
     Kind::Click, kDefault},
    {"unless it is disabled", -1, State::Enabled, With::Ctrl, State::Disabled, Kind::None, -1},
    {"the focused default itself", kDefault, State::Enabled, With::Nothing, State::Enabled,
     Kind::Click, kDefault},
};

TEST(EnterKey, FollowsTheFocusedControlThenTheDefaultButton) {
    for (const EnterCase& c : kEnterCases) {
        SCOPED_TRACE(c.what);
        ScriptWindow window(kDialog);
        if (c.focus != -1) {
            window.SetFocus(c.focus);
            window.Enable(c.focus, c.focused == State::Enabled);
        }
        if (c.focus != kDefault) window.Enable(kDefault, c.defaultButton == State::Enabled);
        const EnterKeyEffect effect = EnterKeyOn(kDialog, window, c.focus, c.modifier);
        EXPECT_EQ(effect.kind, c.kind);
        if (c.kind != Kind::None) {
            EXPECT_EQ(effect.controlId, c.pressed);
        }
    }
}

TEST(EnterKey, WithoutADefaultButtonOnlyTheFocusedControlActs) {
    static constexpr ControlTemplate controls[] = {
        {kPush, ControlKind::PushButton, {}, "Push", style::TabStop},
        {kLine, ControlKind::Edit, {}, "", style::TabStop},
    };
    const DialogTemplate dialog{2, "No default", 100, 100, "MS Sans Serif", 8, controls};
    ScriptWindow window(dialog);
    EXPECT_EQ(EnterKeyOn(dialog, window, kPush).kind, Kind::Click);
    EXPECT_EQ(EnterKeyOn(dialog, window, kLine).kind, Kind::None);
}

}  // namespace
}  // namespace qm
