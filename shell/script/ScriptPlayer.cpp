#include "shell/script/ScriptPlayer.h"

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/Dialog.h"
#include "shell/DialogWindow.h"
#include "shell/TextRules.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptVerbs.h"
#include "shell/script/Transcript.h"

#include <string>

namespace qm {

// A window other than a dialog that lines answer.
struct AnsweredWindow {
    ScriptWindows flag;
    std::string_view name;   // as the words of an error name it
    std::string_view takes;  // the lines it takes, as the words of an error name them
};

namespace {

constexpr AnsweredWindow kMessageBox{played_in::MessageBox, "a message box", "an answer"};
constexpr AnsweredWindow kFileDialog{played_in::FileDialog, "a file dialog", "choose or cancel"};
constexpr AnsweredWindow kColorDialog{played_in::ColorDialog, "the colour dialog",
                                      "color or cancel"};

std::string_view IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning:
            return "warning";
        case BoxIcon::Question:
            return "question";
        case BoxIcon::Error:
            break;
    }
    return "error";
}

std::string_view ButtonsName(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::YesNo:
            return "yesno";
        case BoxButtons::YesNoCancel:
            return "yesnocancel";
        case BoxButtons::Ok:
            break;
    }
    return "ok";
}

// The result of pressing the button that `answer` names, if the box has it.
std::optional<int> AnswerResult(std::string_view answer, BoxButtons buttons) {
    const bool hasOk = buttons == BoxButtons::Ok;
    const bool hasCancel = buttons == BoxButtons::YesNoCancel;
    if (answer == "ok" && hasOk) return IDOK;
    if (answer == "yes" && !hasOk) return IDYES;
    if (answer == "no" && !hasOk) return IDNO;
    if (answer == "cancel" && hasCancel) return IDCANCEL;
    return std::nullopt;
}

// Whether a line of this verb may come only before the program starts.
bool PlayedAtStart(std::string_view verbName) {
    const ScriptVerb* verb = FindScriptVerb(verbName);
    return verb != nullptr && (verb->playedIn & played_in::Start) != 0;
}

std::uint8_t ColorComponent(const ScriptLine& line, std::size_t index) {
    const int value = line.Number(index);
    if (value < 0 || value > 255) {
        throw ScriptError{line.number, "a colour component lies in 0 to 255"};
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script& script, Transcript& transcript)
    : script_(script), transcript_(transcript) {}

void ScriptPlayer::DialogShown(const Dialog& dialog, const DialogWindow& window) {
    transcript_.Line("dialog " + std::to_string(dialog.templateId()) + " " +
                     Quote(dialog.dialogTemplate().caption) +
                     " focus=" + std::to_string(window.Focus()));
}

void ScriptPlayer::DialogEnded(const Dialog& dialog, int result) {
    transcript_.Line("end " + std::to_string(dialog.templateId()) + " " + std::to_string(result));
}

void ScriptPlayer::PerformNext(Dialog& dialog, DialogWindow& window) {
    std::optional<ScriptLine> next = NextLine();
    // The dialog's name is made only for the words of the error.
    if (!next) throw EndedWhileOpen(DialogName(dialog));
    const ScriptLine line = std::move(*next);
    const ScriptVerb* verb = FindScriptVerb(line.verb);
    if (verb == nullptr) throw ScriptError{line.number, "unknown action \"" + line.verb + "\""};
    if (verb->playOnDialog == nullptr) {
        throw ScriptError{line.number, line.verb + ": no message box or common dialog is open"};
    }
    RequireWords(line, *verb);
    verb->playOnDialog(DialogAction{line, dialog, window, transcript_});
}

int ScriptPlayer::AnswerBox(std::string_view text, std::string_view caption, BoxIcon icon,
                            BoxButtons buttons) {
    transcript_.Line("box " + std::string(IconName(icon)) + " " +
                     std::string(ButtonsName(buttons)) + " " + Quote(text) + " " + Quote(caption));
    const ScriptLine line = NextAnswer(kMessageBox).line;
    const std::optional<int> result = AnswerResult(line.words[0], buttons);
    if (!result) {
        throw ScriptError{line.number, "the message box has no button \"" + line.words[0] +
                                           "\" (its buttons: " + std::string(ButtonsName(buttons)) +
                                           ")"};
    }
    return *result;
}

std::optional<std::string> ScriptPlayer::AnswerFileDialog(const FileDialogRequest& request) {
    transcript_.Line(
        std::string("filedialog ") + (request.mode == FileDialogMode::Save ? "save" : "open") +
        " ext=" + Quote(request.defaultExtension) + " name=" + Quote(request.initialName) +
        " flags=" + std::to_string(request.flags) + " filter=" + Quote(request.filter));
    const Answer answer = NextAnswer(kFileDialog);
    if (answer.verb.cancels) return std::nullopt;
    // A real dialog hands back what its name field held.
    return HeldText(answer.line.words[0]);
}

std::optional<Rgb> ScriptPlayer::AnswerColorDialog() {
    transcript_.Line("colordialog");
    const Answer answer = NextAnswer(kColorDialog);
    if (answer.verb.cancels) return std::nullopt;
    const ScriptLine& line = answer.line;
    return Rgb{ColorComponent(line, 0), ColorComponent(line, 1), ColorComponent(line, 2)};
}

void ScriptPlayer::RequireEnd() {
    ConfirmPlayed();
    if (const std::optional<ScriptLine> extra = script_.Next()) {
        throw ScriptError{extra->number, "the program has ended, but the script goes on"};
    }
}

bool ScriptPlayer::AtEnd() {
    ConfirmPlayed();
    return script_.AtEnd();
}

// AtEnd() has read that action ahead: its line is the last one read.
std::int64_t ScriptPlayer::NextActionLine() const { return script_.nextLineNumber() - 1; }

void ScriptPlayer::FlushTranscript() { transcript_.Flush(); }

void ScriptPlayer::TellPlayedLines(PlayedLineListener listener) {
    playedLineListener_ = std::move(listener);
}

void ScriptPlayer::ConfirmPlayed() {
    if (lastRead_ && playedLineListener_) playedLineListener_(*lastRead_);
    lastRead_.reset();
}

ScriptPlayer::Answer ScriptPlayer::NextAnswer(const AnsweredWindow& window) {
    ScriptLine line = NextAction(window.name);
    const ScriptVerb* verb = FindScriptVerb(line.verb);
    if (verb == nullptr || (verb->playedIn & window.flag) == 0) {
        throw ScriptError{line.number, std::string(window.name) + " is open: the line must be " +
                                           std::string(window.takes)};
    }
    RequireWords(line, *verb);
    return {std::move(line), *verb};
}

std::optional<ScriptLine> ScriptPlayer::NextLine() {
    ConfirmPlayed();
    std::optional<ScriptLine> line = script_.Next();
    if (!line) return line;
    if (PlayedAtStart(line->verb)) {
        throw ScriptError{line->number, line->verb +
                                            ": only the first action of a script may name "
                                            "the folder it was recorded in"};
    }
    if (playedLineListener_) lastRead_ = *line;
    return line;
}

ScriptLine ScriptPlayer::NextAction(std::string_view waitingFor) {
    std::optional<ScriptLine> line = NextLine();
    if (!line) throw EndedWhileOpen(waitingFor);
    return std::move(*line);
}

ScriptError ScriptPlayer::EndedWhileOpen(std::string_view waitingFor) const {
    return ScriptError{script_.nextLineNumber(),
                       "the script ended while " + std::string(waitingFor) + " is open"};
}

std::optional<ScriptLine> ScriptPlayer::TakeFolder() {
    if (script_.AtEnd() || !PlayedAtStart(script_.NextVerb())) return std::nullopt;
    std::optional<ScriptLine> line = script_.Next();
    RequireWords(*line, *FindScriptVerb(line->verb));
    return line;
}

}  // namespace qm
