/*
 * Serves a program's dialogs, boxes and posted messages in memory: windows are answered by the
 * player, while messages wait in a queue that the loop runs in order.
 */
#include "shell/script/ScriptUi.h"

#include "shell/Dialog.h"
#include "shell/ShownDialog.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptWindow.h"

namespace qm {

ScriptUi::ScriptUi(ScriptPlayer& player) : player_(player) {}

int ScriptUi::RunModal(Dialog& dialog) {
    ScriptWindow window(dialog.dialogTemplate());
    const ShownDialog shown(dialog, window);
    player_.DialogShown(dialog, window);
    while (!window.result()) player_.PerformNext(dialog, window);
    player_.DialogEnded(dialog, *window.result());
    return *window.result();
}

int ScriptUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                         BoxButtons buttons) {
    return player_.AnswerBox(text, caption, icon, buttons);
}

std::optional<std::string> ScriptUi::ChooseFile(const FileDialogRequest& request) {
    return player_.AnswerFileDialog(request);
}

std::optional<Rgb> ScriptUi::ChooseColor() { return player_.AnswerColorDialog(); }

void ScriptUi::PostMessage(std::function<void()> message) {
    messages_.push_back(std::move(message));
}

int ScriptUi::RunMessageLoop() {
    // Forgets an earlier quit, so the loop can be run again; exitCode_ is kept.
    quitting_ = false;
    while (!quitting_ && !messages_.empty()) {
        // Taken off the queue before it runs, because a message may post others or start a nested
        // loop.
        std::function<void()> message = std::move(messages_.front());
        messages_.pop_front();
        message();
    }
    // An empty queue ends the loop too, with 0 if no exit code was set.
    return exitCode_;
}

void ScriptUi::QuitMessageLoop(int exitCode) {
    quitting_ = true;
    exitCode_ = exitCode;
}

}  // namespace qm
