#include "shell/session/PlayedRun.h"

#include "shell/Dialog.h"
#include "shell/FileError.h"
#include "shell/HostFiles.h"
#include "shell/UserActionObserver.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptPlayer.h"
#include "shell/script/ScriptVerbs.h"

#include <cstdio>
#include <utility>

namespace qm {

namespace {

// The screenshot of the `count`th dialog shown: "01-101.png" for the first, of template 101.
std::string ScreenshotName(int count, int templateId) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", count);
    return std::string(number) + '-' + std::to_string(templateId) + ".png";
}

// Counts a dialog among those being run for as long as it is.
class Running {
public:
    explicit Running(int& count) : count_(++count) {}
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count_;
};

}  // namespace

PlayedRun::PlayedRun(HostFiles& hostFiles, ScriptPlayer& player, std::string screenshotDirectory,
                     ScriptEnd scriptEnd, std::string scriptName, HandOverBox handOverBox)
    : hostFiles_(hostFiles),
      player_(player),
      screenshotDirectory_(std::move(screenshotDirectory)),
      scriptEnd_(scriptEnd),
      scriptName_(std::move(scriptName)),
      handOverBox_(std::move(handOverBox)) {}

void PlayedRun::StopBeforeTrailingCancel(ScriptLine lastAction) {
    trailingCancel_ = std::move(lastAction);
}

int PlayedRun::RunWindow(Dialog& dialog, PlayedWindow& window, UserActionObserver* observer) {
    const Running running(dialogsRunning_);
    // Asked first, so that a window handed over is the user's before it is on screen.
    if (Playing()) window.Show();
    player_.DialogShown(dialog, window.controls());
    SaveScreenshot(dialog, window);
    while (!window.HasEnded() && Playing() && !StopsBeforeTrailingCancel(dialog, window)) {
        Play([&] {
            player_.PerformNext(dialog, window.controls());
            window.RethrowFailure();
        });
        window.LetEventsRun();
    }
    window.ThrowIfFailed();
    if (!window.HasEnded()) {
        if (observer != nullptr) observer->UserTakesOver(window.controls());
        player_.FlushTranscript();
        window.RunForUser();
    }
    player_.DialogEnded(dialog, window.Result());
    return window.Result();
}

void PlayedRun::SaveScreenshot(const Dialog& dialog, PlayedWindow& window) {
    if (screenshotDirectory_.empty()) return;
    ++dialogsShown_;
    const std::string png = window.Picture();
    // The same safe replacement as a page's: a full disk leaves no cut picture, and the name is
    // the program's own, so a symbolic link planted there is replaced, never followed.
    const std::string hostPath =
        screenshotDirectory_ + '/' + ScreenshotName(dialogsShown_, dialog.templateId());
    try {
        const auto file = hostFiles_.CreateOwnFile(hostPath, hostPath);
        file->WriteAll(png);
        file->Close();
    } catch (const FileError& error) {
        throw FileError("cannot save the screenshot '" + hostPath + "': " + error.reason());
    }
}

std::optional<int> PlayedRun::AnswerBox(std::string_view text, std::string_view caption,
                                        BoxIcon icon, BoxButtons buttons) {
    std::optional<int> result;
    if (Playing()) Play([&] { result = player_.AnswerBox(text, caption, icon, buttons); });
    if (!result) player_.FlushTranscript();
    return result;
}

std::optional<std::optional<std::string>> PlayedRun::AnswerFileDialog(
    const FileDialogRequest& request) {
    std::optional<std::optional<std::string>> chosen;
    if (Playing()) Play([&] { chosen = player_.AnswerFileDialog(request); });
    if (!chosen) player_.FlushTranscript();
    return chosen;
}

std::optional<std::optional<Rgb>> PlayedRun::AnswerColorDialog() {
    std::optional<std::optional<Rgb>> chosen;
    if (Playing()) Play([&] { chosen = player_.AnswerColorDialog(); });
    if (!chosen) player_.FlushTranscript();
    return chosen;
}

bool PlayedRun::StopsBeforeTrailingCancel(const Dialog& dialog, PlayedWindow& window) {
    // A dialog that another one opened gives the run back to that one when it is cancelled; only
    // one with none beneath it ends the run.
    if (!trailingCancel_ || dialogsRunning_ != 1) return false;
    if (player_.NextActionLine() != trailingCancel_->number) return false;
    if (!CancelsDialog(*trailingCancel_, dialog, window.controls())) return false;
    handedOver_ = true;
    return true;
}

bool PlayedRun::Playing() {
    if (handedOver_) return false;
    if (scriptEnd_ == ScriptEnd::Error) return true;
    bool actionLeft = false;
    Play([&] { actionLeft = !player_.AtEnd(); });
    if (!actionLeft) handedOver_ = true;
    return actionLeft;
}

void PlayedRun::Play(const std::function<void()>& playLine) {
    if (scriptEnd_ == ScriptEnd::Error) {
        playLine();
        return;
    }
    try {
        playLine();
    } catch (const ScriptError& error) {
        StopPlaying(error.line, player_.Explain(error));
    } catch (const ExpectationFailed& failure) {
        StopPlaying(failure.line, "expected " + failure.found);
    }
}

void PlayedRun::StopPlaying(std::int64_t line, const std::string& why) {
    handedOver_ = true;
    player_.FlushTranscript();
    handOverBox_("Line " + std::to_string(line) + " of " + scriptName_ +
                 " does not fit here: " + why + ".\n\nPlaying stops there; the rest is up to you.");
}

void PlayedRun::HandOver(const std::string& why) {
    handedOver_ = true;
    player_.FlushTranscript();
    handOverBox_(why);
}

std::optional<ScriptLine> LastAction(std::istream& input) {
    Script script(input);
    std::optional<ScriptLine> last;
    try {
        while (std::optional<ScriptLine> line = script.Next()) last = std::move(line);
    } catch (const ScriptError&) {
        return std::nullopt;
    }
    return last;
}

}  // namespace qm
