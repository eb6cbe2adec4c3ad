// The arrow keys on the in-memory dialogs, played from script lines: the focus moves within a
// group of controls and a radio button reached so is checked and clicked.

#include "resources/DialogTemplate.h"
#include "shell/ShownDialog.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptWindow.h"
#include "shell/script/Transcript.h"
#include "support/ArrowKeyCases.h"
#include "support/ClickRecordingDialog.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

class ScriptedKeys : public testing::Test {
protected:
    // Shows the dialog and plays the script's lines on it.
    static void Play(Dialog& dialog, ScriptWindow& window, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        std::istringstream input(text);
        Script script(input);
        std::ostringstream output;
        Transcript transcript(output);
        ScriptPlayer player(script, transcript);
        const ShownDialog shown(dialog, window);
        for (std::size_t action = 0; action < lines.size(); ++action) {
            player.PerformNext(dialog, window);
        }
    }

    test::FakeUi ui;
    test::MemoryOs os;
    Platform platform{ui, os};
};

TEST_F(ScriptedKeys, MoveTheFocusWithinTheGroupAndCheckRadioButtons) {
    for (const test::ArrowKeyCase& c : test::kArrowKeyCases) {
        SCOPED_TRACE(c.what);
        test::ClickRecordingDialog dialog(platform, c.page);
        ScriptWindow window(dialog.dialogTemplate());
        const std::vector<std::string> lines{"focus " + std::to_string(c.focused),
                                             "key " + std::string(ArrowKeyName(c.key))};
        if (dialog.dialogTemplate().Find(c.focused)->kind == ControlKind::ListBox) {
            // A script chooses a list's items with select, never by the list's own keys.
            EXPECT_THROW(Play(dialog, window, lines), ScriptError);
            continue;
        }
        Play(dialog, window, lines);
        test::ExpectArrowKeyOutcome(c, dialog, window);
    }
}

TEST_F(ScriptedKeys, RefuseAnUnknownKey) {
    for (const char* line : {"key", "key tab", "key up down"}) {
        test::ClickRecordingDialog dialog(platform, IDD_BACKGROUND);
        ScriptWindow window(dialog.dialogTemplate());
        EXPECT_THROW(Play(dialog, window, {line}), ScriptError) << line;
    }
}

}  // namespace
}  // namespace qm
