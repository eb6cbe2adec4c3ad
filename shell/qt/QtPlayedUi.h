#pragma once

#include "shell/qt/QtUi.h"

#include <QString>

#include <cstdint>
#include <string>

namespace qm {

class ScriptPlayer;

// What the end of the script means, and a line that does not fit the screen: an error that
// ends the run, or the dialogs and the rest of the run handed to the user.
enum class ScriptEnd { Error, HandOver };

// The Qt back end played from a script: the real dialogs are shown and the script's actions
// are performed on them; message boxes and the common dialogs are answered by the script.
// Optionally saves a picture of every dialog as it is shown.
class QtPlayedUi final : public QtUi {
public:
    // `screenshotDirectory` empty: no pictures. `scriptName` names the script to the user.
    QtPlayedUi(ScriptPlayer& player, std::string screenshotDirectory,
               ScriptEnd scriptEnd = ScriptEnd::Error, QString scriptName = {});

    // Whether the user has been handed the run.
    bool handedOver() const { return handedOver_; }
    // Hands the run to the user before it starts, telling why in a box.
    void HandOver(const std::string& why);

    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;

protected:
    int RunWindow(Dialog& dialog, QtDialogWindow& window) override;

private:
    // Writes a picture of the window into the screenshot folder; a FileError, which ends the
    // run, says why it could not.
    void SaveScreenshot(const Dialog& dialog, QtDialogWindow& window);
    // Whether the script is still being played, and has an action left.
    bool Playing();
    // Plays a line. With ScriptEnd::HandOver a line that does not fit stops the playing: the
    // user is told which line and why, and takes over.
    template <class PlayLine>
    void Play(PlayLine&& playLine);
    void StopPlaying(std::int64_t line, const std::string& why);
    // Shows the box that tells why the user takes over: the program's own boxes are not this
    // one, so it goes past the observer.
    void TellHandOver(const QString& text);

    ScriptPlayer& player_;
    std::string screenshotDirectory_;  // bytes, as the command line gave them
    ScriptEnd scriptEnd_;
    QString scriptName_;
    int dialogsShown_ = 0;
    bool handedOver_ = false;
};

}  // namespace qm
