#pragma once

#include "shell/ArrowKeys.h"
#include "shell/UserActionObserver.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class Os;
struct DialogTemplate;

// Writes what the user does on the real dialogs as a player script, one line an action, as it
// happens. Clicks, Enter, Escape, Close and arrow keys are written as they are done. What the
// user changes without the program hearing of it (an edit's text, a list's selection, the
// focus) is written as `type`, `select` and `focus` lines just before the next action: an
// edit's final text only, and the focus only where the next key acts on it.
class SessionRecorder final : public UserActionObserver {
public:
    using LineWriter = std::function<void(std::string_view line)>;

    // Starts with a comment that says when and with which version the script was made, and a
    // `folder` line that names the current directory of `os`.
    SessionRecorder(LineWriter writeLine, Os& os);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Writes a line that was played from another script.
    void WritePlayedLine(std::string_view line) { writeLine_(line); }

    void DialogShown(const Dialog& dialog, DialogWindow& window) override;
    void DialogEnded(DialogWindow& window) override;
    void UserTakesOver(DialogWindow& window) override;
    void Acting(DialogWindow& window, const UserAction& action) override;
    void Acted(DialogWindow& window, const UserAction& action) override;
    bool KeyPressed(DialogWindow& window, std::optional<ArrowKey> arrow, int focus) override;
    void KeyReleased() override;
    void OtherInput() override { keyInFlight_ = {}; }
    void BoxAnswered(int result) override;
    void FileChosen(const std::optional<std::string>& path) override;
    void ColorChosen(const std::optional<Rgb>& color) override;

private:
    // What the script has made of a dialog so far: the state that a player of the lines written
    // up to now would find.
    struct Seen {
        int focus = -1;
        std::vector<std::pair<int, std::string>> texts;  // edits, in template order
        std::vector<std::pair<int, int>> selections;     // list boxes, in template order
    };
    struct OpenDialog {
        const DialogTemplate* layout;
        DialogWindow* window;
        Seen seen;
        // While an action is handled: the focus when it came, and where its line puts it.
        int focusBefore = -1;
        int focusPlayed = -1;
    };
    // Enter or an arrow key on its way to a dialog, and where the focus was when it came.
    struct KeyInFlight {
        DialogWindow* window = nullptr;  // null: no key
        std::optional<ArrowKey> arrow;   // else Enter
        int focus = -1;
    };

    OpenDialog* Find(const DialogWindow& window);
    Seen Look(const OpenDialog& open) const;
    // Writes `type` and `select` lines for what the user changed since the last line.
    void CatchUp(OpenDialog& open);
    // Writes a `focus` line where the focus the key meets differs from what the script has.
    void FocusForEnter(OpenDialog& open, int focus);
    void FocusForArrow(OpenDialog& open, int focus);
    void WriteFocus(OpenDialog& open, int focus);
    // The control that Enter presses with the focus there, as the player has it; -1: none.
    int PressedByEnter(const OpenDialog& open, int focus) const;
    void Write(const std::string& line) { writeLine_(line); }

    LineWriter writeLine_;
    std::vector<OpenDialog> open_;
    KeyInFlight keyInFlight_;
};

}  // namespace qm
