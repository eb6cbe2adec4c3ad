#pragma once

#include "shell/Ui.h"
#include "shell/script/Script.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Dialog;
class DialogWindow;
class Transcript;
struct AnsweredWindow;
struct ScriptVerb;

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

    // The script's first action when it names the folder the script was recorded in
    // (`folder DIR`, the folder as its one word), taken before the program starts; nothing
    // when the first action is another one. A `folder` line anywhere else is a script error
    // when it is reached.
    std::optional<ScriptLine> TakeFolder();

    // The words for the user of an error in this script (see Script::Explain).
    std::string Explain(const ScriptError& error) const { return script_.Explain(error); }

    // Hands every line of the transcript so far to its reader: the run is about to wait for the
    // user.
    void FlushTranscript();

    // The program has ended: the script must have ended too.
    void RequireEnd();
    // Whether the script has no action left. Everything read so far has then been played.
    bool AtEnd();
    // The number of the next action's line; only once AtEnd() has said there is one.
    std::int64_t NextActionLine() const;

    // Told of each line once it has been played: when the player goes on past it. A line that
    // ended the playing with an error is not told.
    using PlayedLineListener = std::function<void(const ScriptLine& line)>;
    void TellPlayedLines(PlayedLineListener listener);

private:
    // A line read for a window other than a dialog, and its verb.
    struct Answer {
        ScriptLine line;
        const ScriptVerb& verb;
    };

    void ConfirmPlayed();
    // The next action; none at the end of the script.
    std::optional<ScriptLine> NextLine();
    // The next action, while `waitingFor` is open; the script must not end there.
    ScriptLine NextAction(std::string_view waitingFor);
    ScriptError EndedWhileOpen(std::string_view waitingFor) const;
    // The next action, which must be one that `window` takes, with its words counted.
    Answer NextAnswer(const AnsweredWindow& window);

    Script& script_;
    Transcript& transcript_;
    PlayedLineListener playedLineListener_;
    std::optional<ScriptLine> lastRead_;  // read, but not yet known to have been played
};

}  // namespace qm
