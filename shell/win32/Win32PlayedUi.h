#pragma once

#include "shell/session/PlayedRun.h"
#include "shell/win32/Win32Ui.h"

#include <string>

namespace qm {

class HostFiles;
class ScriptPlayer;

// The Windows back end played from a script, by the rules of PlayedRun: the real dialogs are
// shown and the script's actions are performed on them; message boxes and the common dialogs
// are answered by the script, and shown to the user only where it has no answer.
class Win32PlayedUi final : public Win32Ui {
public:
    // As PlayedRun's constructor.
    Win32PlayedUi(HostFiles& hostFiles, ScriptPlayer& player, std::string screenshotDirectory,
                  ScriptEnd scriptEnd = ScriptEnd::Error, std::string scriptName = {});

    PlayedRun& run() { return run_; }

    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;

protected:
    int RunWindow(Dialog& dialog, Win32DialogWindow& window) override;

private:
    class Shown;

    // Shows the box that tells why the user takes over.
    void TellHandOver(const std::string& text);

    PlayedRun run_;
};

}  // namespace qm
