#include "shell/win32/Win32PlayedUi.h"

#include "shell/win32/PngFile.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32DialogWindow.h"
#include "shell/win32/WindowPicture.h"

namespace qm {

// A dialog's window as the played run sees it.
class Win32PlayedUi::Shown final : public PlayedWindow {
public:
    Shown(Win32PlayedUi& ui, Dialog& dialog, Win32DialogWindow& window)
        : ui_(ui), dialog_(dialog), window_(window) {}

    DialogWindow& controls() override { return window_; }
    void Show() override {
        window_.ShowModal();
        window_.RunWaitingMessages();
    }
    bool HasEnded() const override { return window_.hasEnded(); }
    int Result() const override { return window_.result(); }
    void RethrowFailure() override { window_.RethrowFailure(); }
    void LetEventsRun() override { window_.RunWaitingMessages(); }
    void ThrowIfFailed() override { ui_.ThrowIfLoopFailed(&window_); }
    std::string Picture() override { return PngFile(WindowPicture(window_.handle())); }
    void RunForUser() override { ui_.Win32Ui::RunWindow(dialog_, window_); }

private:
    Win32PlayedUi& ui_;
    Dialog& dialog_;
    Win32DialogWindow& window_;
};

Win32PlayedUi::Win32PlayedUi(HostFiles& hostFiles, ScriptPlayer& player,
                             std::string screenshotDirectory, ScriptEnd scriptEnd,
                             std::string scriptName)
    : run_(hostFiles, player, std::move(screenshotDirectory), scriptEnd, std::move(scriptName),
           [this](const std::string& text) { TellHandOver(text); }) {}

int Win32PlayedUi::RunWindow(Dialog& dialog, Win32DialogWindow& window) {
    Shown shown(*this, dialog, window);
    return run_.RunWindow(dialog, shown, observer());
}

int Win32PlayedUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                              BoxButtons buttons) {
    const std::optional<int> result = run_.AnswerBox(text, caption, icon, buttons);
    return result ? *result : Win32Ui::MessageBox(text, caption, icon, buttons);
}

std::optional<std::string> Win32PlayedUi::ChooseFile(const FileDialogRequest& request) {
    const std::optional<std::optional<std::string>> chosen = run_.AnswerFileDialog(request);
    return chosen ? *chosen : Win32Ui::ChooseFile(request);
}

std::optional<Rgb> Win32PlayedUi::ChooseColor() {
    const std::optional<std::optional<Rgb>> chosen = run_.AnswerColorDialog();
    return chosen ? *chosen : Win32Ui::ChooseColor();
}

void Win32PlayedUi::TellHandOver(const std::string& text) {
    // The program's own boxes are not this one: it is shown past the observer. What the user
    // typed or clicked while the script played is not an answer to it.
    ThrowIfLoopFailed();
    DiscardUserInput();
    ::MessageBoxW(nullptr, WideText(text).c_str(), L"Quillmaker",
                  MB_ICONWARNING | MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
    ThrowIfLoopFailed();
}

}  // namespace qm
