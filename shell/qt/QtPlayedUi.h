#pragma once

#include "shell/qt/QtUi.h"
#include "shell/session/PlayedRun.h"

#include <QElapsedTimer>

#include <string>

namespace qm {

class HostFiles;
class ScriptPlayer;

// The Qt back end played from a script, by the rules of PlayedRun: the real dialogs are shown
// and the script's actions are performed on them; message boxes and the common dialogs are
// answered by the script.
class QtPlayedUi final : public QtUi {
public:
    // As PlayedRun's constructor.
    QtPlayedUi(HostFiles& hostFiles, ScriptPlayer& player, std::string screenshotDirectory,
               ScriptEnd scriptEnd = ScriptEnd::Error, std::string scriptName = {});

    PlayedRun& run() { return run_; }

    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;

protected:
    int RunWindow(Dialog& dialog, QtDialogWindow& window) override;

private:
    class Shown;

    // Shows the box that tells why the user takes over.
    void TellHandOver(const std::string& text);
    // Paints the held `window` as it is now, where a frame has passed since the run last painted
    // one, so that someone watching sees the run go by at the screen's pace and no faster.
    void PaintIfAFrameHasPassed(QWidget& window);

    PlayedRun run_;
    QElapsedTimer sincePainted_;  // since the run last painted a held window; none yet: invalid
};

}  // namespace qm
