#include "shell/script/ScriptPlayer.h"

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/ArrowKeys.h"
#include "shell/Dialog.h"
#include "shell/DialogLayout.h"
#include "shell/DialogWindow.h"
#include "shell/EditLimit.h"
#include "shell/EnterKey.h"
#include "shell/TextRules.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/Transcript.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qm {

namespace {

constexpr std::string_view kFolderVerb = "folder";

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return "button";
        case ControlKind::CheckBox:
            return "check";
        case ControlKind::RadioButton:
            return "radio";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::ListBox:
            return "list";
        case ControlKind::PictureButton:
            return "picture";
        case ControlKind::Text:
        case ControlKind::GroupBox:
        case ControlKind::Separator:
        case ControlKind::Icon:
            break;
    }
    return "static";
}

std::vector<std::string> Items(const DialogWindow& window, int listId) {
    std::vector<std::string> items;
    const int count = window.ListCount(listId);
    items.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) items.push_back(window.ListText(listId, index));
    return items;
}

std::string QuotedItems(const std::vector<std::string>& items) {
    std::string list = "[";
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) list += ',';
        list += Quote(items[index]);
    }
    return list + "]";
}

// The state of one control, as `show` prints it.
std::string Describe(const ControlTemplate& control, const DialogWindow& window) {
    const int id = control.id;
    std::string line = "control " + std::to_string(id) + " " + std::string(KindName(control.kind));
    switch (control.kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            line += " checked=" + std::to_string(window.Check(id));
            break;
        case ControlKind::ListBox:
            line += " items=" + QuotedItems(Items(window, id)) +
                    " selection=" + std::to_string(window.ListSelection(id));
            break;
        default:
            line += " text=" + Quote(window.Text(id));
    }
    line += window.IsEnabled(id) ? " enabled=1" : " enabled=0";
    if (control.kind == ControlKind::PushButton) {
        line += control.Has(style::Default) ? " default=1" : " default=0";
    }
    return line;
}

// A dialog as the user knows it: by its caption.
std::string DialogName(const Dialog& dialog) {
    return "dialog " + Quote(dialog.dialogTemplate().caption);
}

// The control that word `index` of the line names.
const ControlTemplate& NamedControl(const ScriptLine& line, const Dialog& dialog,
                                    std::size_t index) {
    const int id = line.Number(index);
    const ControlTemplate* control = id == -1 ? nullptr : dialog.dialogTemplate().Find(id);
    if (control == nullptr) {
        throw ScriptError{line.number,
                          DialogName(dialog) + " has no control " + std::to_string(id)};
    }
    return *control;
}

// The control that the line's first word names; the user can reach it only when it is enabled.
const ControlTemplate& UsableControl(const ScriptLine& line, const Dialog& dialog,
                                     const DialogWindow& window) {
    const ControlTemplate& control = NamedControl(line, dialog, 0);
    if (!window.IsEnabled(control.id)) {
        throw ScriptError{line.number, "control " + std::to_string(control.id) + " is disabled"};
    }
    return control;
}

void RequireKind(const ScriptLine& line, const ControlTemplate& control, ControlKind kind,
                 std::string_view what) {
    if (control.kind != kind) {
        throw ScriptError{line.number,
                          "control " + std::to_string(control.id) + " is not " + std::string(what)};
    }
}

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
    const ScriptLine line = NextAction(DialogName(dialog));
    const std::string& verb = line.verb;
    if (verb == "click") {
        Click(line, dialog, window);
    } else if (verb == "type") {
        Type(line, dialog, window);
    } else if (verb == "focus") {
        Focus(line, dialog, window);
    } else if (verb == "enter") {
        line.ExpectWords(0);
        PressEnter(dialog, window);
    } else if (verb == "escape" || verb == "close") {
        line.ExpectWords(0);
        dialog.Command(IDCANCEL, Notification::Clicked);
    } else if (verb == "select") {
        Select(line, dialog, window);
    } else if (verb == "key") {
        PressKey(line, dialog, window);
    } else if (verb == "show") {
        line.ExpectWords(0);
        Show(dialog, window);
    } else if (verb == "expect") {
        Expect(line, dialog, window);
    } else if (verb == "answer" || verb == "choose" || verb == "cancel" || verb == "color") {
        throw ScriptError{line.number, verb + ": no message box or common dialog is open"};
    } else {
        throw ScriptError{line.number, "unknown action \"" + verb + "\""};
    }
}

int ScriptPlayer::AnswerBox(std::string_view text, std::string_view caption, BoxIcon icon,
                            BoxButtons buttons) {
    transcript_.Line("box " + std::string(IconName(icon)) + " " +
                     std::string(ButtonsName(buttons)) + " " + Quote(text) + " " + Quote(caption));
    const ScriptLine line = NextAction("a message box");
    if (line.verb != "answer") {
        throw ScriptError{line.number, "a message box is open: the line must be an answer"};
    }
    line.ExpectWords(1);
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
    const ScriptLine line = NextAction("a file dialog");
    if (line.verb == "cancel") {
        line.ExpectWords(0);
        return std::nullopt;
    }
    if (line.verb != "choose") {
        throw ScriptError{line.number, "a file dialog is open: the line must be choose or cancel"};
    }
    line.ExpectWords(1);
    // A real dialog hands back what its name field held.
    return HeldText(line.words[0]);
}

std::optional<Rgb> ScriptPlayer::AnswerColorDialog() {
    transcript_.Line("colordialog");
    const ScriptLine line = NextAction("the colour dialog");
    if (line.verb == "cancel") {
        line.ExpectWords(0);
        return std::nullopt;
    }
    if (line.verb != "color") {
        throw ScriptError{line.number,
                          "the colour dialog is open: the line must be color or cancel"};
    }
    line.ExpectWords(3);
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

void ScriptPlayer::TellPlayedLines(PlayedLineListener listener) {
    playedLineListener_ = std::move(listener);
}

void ScriptPlayer::ConfirmPlayed() {
    if (lastRead_ && playedLineListener_) playedLineListener_(*lastRead_);
    lastRead_.reset();
}

ScriptLine ScriptPlayer::NextAction(std::string_view waitingFor) {
    ConfirmPlayed();
    std::optional<ScriptLine> line = script_.Next();
    if (!line) {
        throw ScriptError{script_.nextLineNumber(),
                          "the script ended while " + std::string(waitingFor) + " is open"};
    }
    if (line->verb == kFolderVerb) {
        throw ScriptError{line->number,
                          "folder: only the first action of a script may name "
                          "the folder it was recorded in"};
    }
    if (playedLineListener_) lastRead_ = *line;
    return std::move(*line);
}

std::optional<ScriptLine> ScriptPlayer::TakeFolder() {
    if (script_.AtEnd() || script_.NextVerb() != kFolderVerb) return std::nullopt;
    std::optional<ScriptLine> line = script_.Next();
    line->ExpectWords(1);
    return line;
}

void ScriptPlayer::Click(const ScriptLine& line, Dialog& dialog, DialogWindow& window) {
    line.ExpectWords(1);
    const ControlTemplate& control = UsableControl(line, dialog, window);
    const int id = control.id;
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::PictureButton:
            break;
        case ControlKind::CheckBox:
            window.SetCheck(id, window.Check(id) != 0 ? 0 : 1);
            break;
        case ControlKind::RadioButton:
            CheckRadioButton(dialog.dialogTemplate(), window, id);
            break;
        case ControlKind::Edit:
        case ControlKind::ListBox:
            // Clicking into an edit or a list only moves the focus there.
            window.SetFocus(id);
            return;
        case ControlKind::Text:
        case ControlKind::GroupBox:
        case ControlKind::Separator:
        case ControlKind::Icon:
            throw ScriptError{line.number, "control " + line.words[0] + " cannot be clicked"};
    }
    window.SetFocus(id);
    dialog.Command(id, Notification::Clicked);
}

void ScriptPlayer::Type(const ScriptLine& line, Dialog& dialog, DialogWindow& window) {
    line.ExpectWords(2);
    const ControlTemplate& control = UsableControl(line, dialog, window);
    RequireKind(line, control, ControlKind::Edit, "an edit");
    window.SetFocus(control.id);
    window.SetText(control.id, TypedText(control, line.words[1]));
    dialog.Command(control.id, Notification::Changed);
}

void ScriptPlayer::Focus(const ScriptLine& line, const Dialog& dialog, DialogWindow& window) {
    line.ExpectWords(1);
    const ControlTemplate& control = UsableControl(line, dialog, window);
    if (!TakesFocus(control.kind)) {
        throw ScriptError{line.number, "control " + line.words[0] + " cannot take the focus"};
    }
    window.SetFocus(control.id);
}

void ScriptPlayer::PressEnter(Dialog& dialog, DialogWindow& window) {
    const EnterKeyEffect effect = EnterKeyOn(dialog.dialogTemplate(), window, window.Focus());
    switch (effect.kind) {
        case EnterKeyEffect::Kind::Click:
            dialog.Command(effect.controlId, Notification::Clicked);
            break;
        case EnterKeyEffect::Kind::LineBreak:
            window.SetText(effect.controlId, window.Text(effect.controlId) + "\r\n");
            dialog.Command(effect.controlId, Notification::Changed);
            break;
        case EnterKeyEffect::Kind::None:
            break;
    }
}

void ScriptPlayer::PressKey(const ScriptLine& line, Dialog& dialog, DialogWindow& window) {
    line.ExpectWords(1);
    const std::optional<ArrowKey> key = ArrowKeyNamed(line.words[0]);
    if (!key) throw ScriptError{line.number, "key takes up, down, left or right"};
    const ControlTemplate* focused =
        window.Focus() == -1 ? nullptr : dialog.dialogTemplate().Find(window.Focus());
    // An edit's caret is not part of the model, but a list's selection is: it is chosen with
    // select, so that a script never depends on how a list moves its selection.
    if (focused != nullptr && focused->kind == ControlKind::ListBox) {
        throw ScriptError{line.number, "list " + std::to_string(focused->id) +
                                           " takes the arrow keys itself: use select"};
    }
    PressArrowKey(dialog, window, *key, [&window](int id) { return window.IsEnabled(id); });
}

void ScriptPlayer::Select(const ScriptLine& line, const Dialog& dialog, DialogWindow& window) {
    line.ExpectWords(2);
    const ControlTemplate& control = UsableControl(line, dialog, window);
    RequireKind(line, control, ControlKind::ListBox, "a list box");
    const int index = line.Number(1);
    if (index < -1 || index >= window.ListCount(control.id)) {
        throw ScriptError{line.number, "list " + line.words[0] + " has no item " + line.words[1]};
    }
    window.SetFocus(control.id);
    window.ListSelect(control.id, index);
}

void ScriptPlayer::Show(const Dialog& dialog, const DialogWindow& window) {
    for (const ControlTemplate& control : dialog.dialogTemplate().controls) {
        if (control.id != -1) transcript_.Line(Describe(control, window));
    }
}

void ScriptPlayer::Expect(const ScriptLine& line, const Dialog& dialog,
                          const DialogWindow& window) {
    const std::string& what = line.Word(0);
    std::string found;
    bool matches = false;
    if (what == "focus") {
        line.ExpectWords(2);
        found = std::to_string(window.Focus());
        matches = window.Focus() == line.Number(1);
    } else {
        const ControlTemplate& control = NamedControl(line, dialog, 1);
        const int id = control.id;
        if (what == "items" || what == "selection") {
            RequireKind(line, control, ControlKind::ListBox, "a list box");
        }
        if (what == "check" && control.kind != ControlKind::CheckBox &&
            control.kind != ControlKind::RadioButton) {
            throw ScriptError{line.number, "control " + line.words[1] + " has no check mark"};
        }
        if (what == "text") {
            line.ExpectWords(3);
            found = Quote(window.Text(id));
            // The expected text is compared as a control would hold it, had it been typed.
            matches = window.Text(id) == HeldText(line.words[2]);
        } else if (what == "check") {
            line.ExpectWords(3);
            found = std::to_string(window.Check(id));
            matches = window.Check(id) == line.Number(2);
        } else if (what == "enabled") {
            line.ExpectWords(3);
            const int enabled = window.IsEnabled(id) ? 1 : 0;
            found = std::to_string(enabled);
            matches = enabled == line.Number(2);
        } else if (what == "items") {
            const std::vector<std::string> items = Items(window, id);
            found = QuotedItems(items);
            matches =
                std::equal(items.begin(), items.end(), line.words.begin() + 2, line.words.end(),
                           [](const std::string& item, const std::string& word) {
                               return item == HeldText(word);
                           });
        } else if (what == "selection") {
            line.ExpectWords(3);
            found = std::to_string(window.ListSelection(id));
            matches = window.ListSelection(id) == line.Number(2);
        } else {
            throw ScriptError{line.number, "unknown expectation \"" + what + "\""};
        }
    }
    if (matches) return;
    const std::string failure = what + " " + line.words[1] + " found=" + found;
    transcript_.Line("expect-failed " + failure);
    throw ExpectationFailed{line.number, failure};
}

}  // namespace qm
