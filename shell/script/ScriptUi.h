#pragma once

#include "shell/Ui.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace qm {

class Script;
class ScriptWindow;
class Transcript;
struct ScriptLine;

// The script back end's user interface: every dialog is an in-memory model of its controls,
// and the user's actions come from a script. What a user would see goes to the transcript.
class ScriptUi final : public Ui {
public:
    ScriptUi(Script& script, Transcript& transcript);

    int RunModal(Dialog& dialog) override;
    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;
    void PostMessage(std::function<void()> message) override;
    int RunMessageLoop() override;
    void QuitMessageLoop(int exitCode) override;

private:
    // The next action; the script must not end while `waitingFor` is open.
    ScriptLine NextAction(std::string_view waitingFor);
    void Perform(const ScriptLine& line, Dialog& dialog, ScriptWindow& window);
    void Click(const ScriptLine& line, Dialog& dialog, ScriptWindow& window);
    void Type(const ScriptLine& line, Dialog& dialog, ScriptWindow& window);
    void PressEnter(Dialog& dialog, ScriptWindow& window);
    void Select(const ScriptLine& line, ScriptWindow& window);
    void Show(const ScriptWindow& window);
    void Expect(const ScriptLine& line, const ScriptWindow& window);

    Script& script_;
    Transcript& transcript_;
    std::deque<std::function<void()>> messages_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

}  // namespace qm
