#pragma once

#include "shell/Ui.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace qm {

class ScriptPlayer;

// The script back end's user interface: every dialog is an in-memory model of its controls
// (ScriptWindow), played by a ScriptPlayer. The message loop is a plain queue.
class ScriptUi final : public Ui {
public:
    explicit ScriptUi(ScriptPlayer& player);

    int RunModal(Dialog& dialog) override;
    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;
    void PostMessage(std::function<void()> message) override;
    int RunMessageLoop() override;
    void QuitMessageLoop(int exitCode) override;

private:
    ScriptPlayer& player_;
    std::deque<std::function<void()>> messages_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

}  // namespace qm
