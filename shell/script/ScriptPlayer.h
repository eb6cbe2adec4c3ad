#pragma once

#include "shell/Ui.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Dialog;
class DialogWindow;
class Script;
class Transcript;
struct DialogTemplate;
struct ScriptLine;

// Plays the user from a script on whatever dialogs a back end shows, and writes what the user
// would see to the transcript. It works through the dialog's control interface and the
// template only, so every back end plays a script alike and prints the same transcript.
class ScriptPlayer {
public:
    ScriptPlayer(Script& script, Transcript& transcript);

    // A dialog is initialised and on screen.
    void DialogShown(const Dialog& dialog, const DialogWindow& window);
    void DialogEnded(const Dialog& dialog, int result);
    // Reads the next action and performs it on the topmost dialog.
    void PerformNext(Dialog& dialog, DialogWindow& window);

    // The message box is shown: returns the result of the button the script presses.
    int AnswerBox(std::string_view text, std::string_view caption, BoxIcon icon,
                  BoxButtons buttons);
    // The file dialog is shown: the chosen path, or nothing when the script cancels.
    std::optional<std::string> AnswerFileDialog(const FileDialogRequest& request);
    // The colour dialog is shown: the chosen colour, or nothing when the script cancels.
    std::optional<Rgb> AnswerColorDialog();

    // The program has ended: the script must have ended too.
    void RequireEnd();

private:
    ScriptLine NextAction(std::string_view waitingFor);
    void Click(const ScriptLine& line, Dialog& dialog, DialogWindow& window);
    void Type(const ScriptLine& line, Dialog& dialog, DialogWindow& window);
    void Focus(const ScriptLine& line, const Dialog& dialog, DialogWindow& window);
    void PressEnter(Dialog& dialog, DialogWindow& window);
    void PressKey(const ScriptLine& line, Dialog& dialog, DialogWindow& window);
    void Select(const ScriptLine& line, const Dialog& dialog, DialogWindow& window);
    void Show(const Dialog& dialog, const DialogWindow& window);
    void Expect(const ScriptLine& line, const Dialog& dialog, const DialogWindow& window);

    Script& script_;
    Transcript& transcript_;
};

}  // namespace qm
