#pragma once

#include "shell/qt/QtUi.h"

#include <QString>

namespace qm {

class ScriptPlayer;

// The Qt back end played from a script: the real dialogs are shown and the script's actions
// are performed on them; message boxes and the common dialogs are answered by the script.
// Optionally saves a picture of every dialog as it is shown.
class QtPlayedUi final : public QtUi {
public:
    // `screenshotDirectory` empty: no pictures.
    QtPlayedUi(ScriptPlayer& player, QString screenshotDirectory);

    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;

protected:
    int RunWindow(Dialog& dialog, QtDialogWindow& window) override;

private:
    void SaveScreenshot(const Dialog& dialog, QtDialogWindow& window);

    ScriptPlayer& player_;
    QString screenshotDirectory_;
    int dialogsShown_ = 0;
};

}  // namespace qm
