#pragma once

#include "shell/Ui.h"
#include "shell/script/Script.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Dialog;
class DialogWindow;
class HostFiles;
class ScriptPlayer;
class UserActionObserver;

// What the end of the script means, and a line that does not fit the screen: an error that
// ends the run, or the dialogs and the rest of the run handed to the user.
enum class ScriptEnd { Error, HandOver };

// A dialog's window on a back end's real dialogs, as a played run needs it.
class PlayedWindow {
public:
    virtual ~PlayedWindow() = default;

    virtual DialogWindow& controls() = 0;
    // Puts the window on screen, modal from the start so that it stays so if the user takes it
    // over, and returns at once.
    virtual void Show() = 0;
    // Whether the dialog has ended, and with which result.
    virtual bool HasEnded() const = 0;
    virtual int Result() const = 0;
    // Throws, once, what the dialog threw while it handled a played line.
    virtual void RethrowFailure() = 0;
    // Lets the toolkit do what a played line set going: repaints, posted events.
    virtual void LetEventsRun() = 0;
    // Throws what ended the window early: what the dialog or a posted message threw, or a
    // request to end the run.
    virtual void ThrowIfFailed() = 0;
    // The window as it is on screen, as the bytes of a PNG file.
    virtual std::string Picture() = 0;
    // Runs the window's modal loop for the user, until the dialog ends.
    virtual void RunForUser() = 0;
};

// The rules of a run played from a script on a back end's real dialogs: the script's actions
// are performed on the dialogs, message boxes and the common dialogs are answered by the
// script, and optionally a picture of every dialog is saved as it is shown. A back end's played
// user interface shows its windows through this, and asks it first at every box and common
// dialog.
class PlayedRun {
public:
    // Shows the user, in a box of the back end's own, why they take over: the program's own
    // boxes are not this one, so it goes past any observer.
    using HandOverBox = std::function<void(const std::string& text)>;

    // `screenshotDirectory` empty: no pictures; else a host path, as the command line gave
    // it, where the pictures are written through `hostFiles`. `scriptName` names the script to
    // the user.
    PlayedRun(HostFiles& hostFiles, ScriptPlayer& player, std::string screenshotDirectory,
              ScriptEnd scriptEnd, std::string scriptName, HandOverBox handOverBox);

    // Whether the user has been handed the run.
    bool handedOver() const { return handedOver_; }
    // With ScriptEnd::HandOver: where `lastAction`, the script's last action (see LastAction),
    // cancels a dialog with no other beneath it, which ends the run, playing stops before it and
    // the user is handed that dialog as it stood. So a recording of a run that the user cancelled
    // resumes where they left it rather than ending at once.
    void StopBeforeTrailingCancel(ScriptLine lastAction);
    // Hands the run to the user before it starts, telling why in the box.
    void HandOver(const std::string& why);

    // Shows the dialog's window while the script plays on it, then, if it has not ended, hands
    // it to the user, telling `observer` (null: nobody) so. Returns the dialog's result.
    int RunWindow(Dialog& dialog, PlayedWindow& window, UserActionObserver* observer);

    // The script's answer, or nothing when the user answers the back end's own dialog; the
    // transcript so far is then flushed, as it is before every wait for the user.
    std::optional<int> AnswerBox(std::string_view text, std::string_view caption, BoxIcon icon,
                                 BoxButtons buttons);
    std::optional<std::optional<std::string>> AnswerFileDialog(const FileDialogRequest& request);
    std::optional<std::optional<Rgb>> AnswerColorDialog();

private:
    // Writes a picture of the window into the screenshot folder; a FileError, which ends the
    // run, says why it could not.
    void SaveScreenshot(const Dialog& dialog, PlayedWindow& window);
    // Whether the script is still being played, and has an action left.
    bool Playing();
    // Whether the next line is the trailing cancel, met on the dialog that it would cancel; the
    // user is then handed the run.
    bool StopsBeforeTrailingCancel(const Dialog& dialog, PlayedWindow& window);
    // Plays a line. With ScriptEnd::HandOver a line that does not fit stops the playing: the
    // user is told which line and why, and takes over.
    void Play(const std::function<void()>& playLine);
    void StopPlaying(std::int64_t line, const std::string& why);

    HostFiles& hostFiles_;
    ScriptPlayer& player_;
    std::string screenshotDirectory_;
    ScriptEnd scriptEnd_;
    std::string scriptName_;
    HandOverBox handOverBox_;
    int dialogsShown_ = 0;
    // The dialogs being run, each in the one beneath it.
    int dialogsRunning_ = 0;
    std::optional<ScriptLine> trailingCancel_;
    bool handedOver_ = false;
};

// The last action of the script that `input` holds, read to its end; nothing where it holds none
// or a line cannot be read, for playing stops at that line anyway.
std::optional<ScriptLine> LastAction(std::istream& input);

}  // namespace qm
