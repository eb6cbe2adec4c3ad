#include "shell/script/ScriptUi.h"

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/Dialog.h"
#include "shell/TextRules.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/ScriptWindow.h"
#include "shell/script/Transcript.h"

#include <algorithm>
#include <string>

namespace qm {

namespace {

using Control = ScriptWindow::Control;

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton: return "button";
        case ControlKind::CheckBox: return "check";
        case ControlKind::RadioButton: return "radio";
        case ControlKind::Edit: return "edit";
        case ControlKind::ListBox: return "list";
        case ControlKind::PictureButton: return "picture";
        case ControlKind::Text:
        case ControlKind::GroupBox:
        case ControlKind::Separator:
        case ControlKind::Icon: break;
    }
    return "static";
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
std::string Describe(const Control& control) {
    const ControlTemplate& layout = *control.layout;
    std::string line = "control " + std::to_string(layout.id) + " " +
                       std::string(KindName(layout.kind));
    switch (layout.kind) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            line += " checked=" + std::to_string(control.checked);
            break;
        case ControlKind::ListBox:
            line += " items=" + QuotedItems(control.items) +
                    " selection=" + std::to_string(control.selection);
            break;
        default: line += " text=" + Quote(control.text);
    }
    line += control.enabled ? " enabled=1" : " enabled=0";
    if (layout.kind == ControlKind::PushButton) {
        line += layout.Has(style::Default) ? " default=1" : " default=0";
    }
    return line;
}

// The control that word `index` of the line names; it must exist and be enabled.
const Control& UsableControl(const ScriptLine& line, const ScriptWindow& window,
                             std::size_t index = 0) {
    const int id = line.Number(index);
    const Control* control = window.Find(id);
    if (control == nullptr) {
        throw ScriptError{line.number, "dialog " + std::to_string(window.dialogTemplate().id) +
                                           " has no control " + std::to_string(id)};
    }
    if (!control->enabled) {
        throw ScriptError{line.number, "control " + std::to_string(id) + " is disabled"};
    }
    return *control;
}

void RequireKind(const ScriptLine& line, const Control& control, ControlKind kind) {
    if (control.layout->kind != kind) {
        throw ScriptError{line.number, "control " + std::to_string(control.layout->id) +
                                           " is not a" +
                                           (kind == ControlKind::Edit ? "n edit" : " list box")};
    }
}

std::string_view IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning: return "warning";
        case BoxIcon::Question: return "question";
        case BoxIcon::Error: return "error";
    }
    return "error";
}

std::string_view ButtonsName(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok: return "ok";
        case BoxButtons::YesNo: return "yesno";
        case BoxButtons::YesNoCancel: return "yesnocancel";
    }
    return "ok";
}

// The result of pressing the button that `answer` names, if the box has it.
std::optional<int> AnswerResult(std::string_view answer, BoxButtons buttons) {
    const bool hasOk = buttons == BoxButtons::Ok;
    const bool hasYesNo = !hasOk;
    const bool hasCancel = buttons == BoxButtons::YesNoCancel;
    if (answer == "ok" && hasOk) return IDOK;
    if (answer == "yes" && hasYesNo) return IDYES;
    if (answer == "no" && hasYesNo) return IDNO;
    if (answer == "cancel" && hasCancel) return IDCANCEL;
    return std::nullopt;
}

int ColorComponent(const ScriptLine& line, std::size_t index) {
    const int value = line.Number(index);
    if (value < 0 || value > 255) {
        throw ScriptError{line.number, "a colour component lies in 0 to 255"};
    }
    return value;
}

// Keeps a dialog from holding on to a window model that is gone, however the loop ends.
class AttachedWindow {
public:
    explicit AttachedWindow(Dialog& dialog) : dialog_(dialog) {}
    ~AttachedWindow() { dialog_.Detach(); }
    AttachedWindow(const AttachedWindow&) = delete;
    AttachedWindow& operator=(const AttachedWindow&) = delete;

private:
    Dialog& dialog_;
};

}  // namespace

ScriptUi::ScriptUi(Script& script, Transcript& transcript)
    : script_(script), transcript_(transcript) {}

int ScriptUi::RunModal(Dialog& dialog) {
    const DialogTemplate& layout = dialog.dialogTemplate();
    ScriptWindow window(layout);
    AttachedWindow attached(dialog);
    if (dialog.Attach(window)) {
        const int first = window.FirstTabStop();
        if (first != -1) window.SetFocus(first);
    }
    transcript_.Line("dialog " + std::to_string(layout.id) + " " + Quote(layout.caption) +
                     " focus=" + std::to_string(window.Focus()));
    const std::string openDialog = "dialog " + std::to_string(layout.id);
    while (!window.result()) Perform(NextAction(openDialog), dialog, window);
    transcript_.Line("end " + std::to_string(layout.id) + " " + std::to_string(*window.result()));
    return *window.result();
}

int ScriptUi::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                         BoxButtons buttons) {
    transcript_.Line("box " + std::string(IconName(icon)) + " " +
                     std::string(ButtonsName(buttons)) + " " + Quote(text) + " " +
                     Quote(caption));
    const ScriptLine line = NextAction("a message box");
    if (line.verb != "answer") {
        throw ScriptError{line.number, "a message box is open: the line must be an answer"};
    }
    line.ExpectWords(1);
    const std::optional<int> result = AnswerResult(line.words[0], buttons);
    if (!result) {
        throw ScriptError{line.number, "the message box has no button \"" + line.words[0] +
                                           "\" (its buttons: " +
                                           std::string(ButtonsName(buttons)) + ")"};
    }
    return *result;
}

std::optional<std::string> ScriptUi::ChooseFile(const FileDialogRequest& request) {
    transcript_.Line(std::string("filedialog ") +
                     (request.mode == FileDialogMode::Save ? "save" : "open") +
                     " ext=" + Quote(request.defaultExtension) +
                     " name=" + Quote(request.initialName) +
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
    // What a real dialog hands back is what its edit field held.
    return ControlText(line.words[0]);
}

std::optional<Rgb> ScriptUi::ChooseColor() {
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
    return Rgb{static_cast<std::uint8_t>(ColorComponent(line, 0)),
               static_cast<std::uint8_t>(ColorComponent(line, 1)),
               static_cast<std::uint8_t>(ColorComponent(line, 2))};
}

void ScriptUi::PostMessage(std::function<void()> message) {
    messages_.push_back(std::move(message));
}

int ScriptUi::RunMessageLoop() {
    quitting_ = false;
    while (!quitting_ && !messages_.empty()) {
        std::function<void()> message = std::move(messages_.front());
        messages_.pop_front();
        message();
    }
    return exitCode_;
}

void ScriptUi::QuitMessageLoop(int exitCode) {
    quitting_ = true;
    exitCode_ = exitCode;
}

ScriptLine ScriptUi::NextAction(std::string_view waitingFor) {
    std::optional<ScriptLine> line = script_.Next();
    if (!line) {
        throw ScriptError{script_.nextLineNumber(),
                          "the script ended while " + std::string(waitingFor) + " is open"};
    }
    return std::move(*line);
}

void ScriptUi::Perform(const ScriptLine& line, Dialog& dialog, ScriptWindow& window) {
    const std::string& verb = line.verb;
    if (verb == "click") {
        Click(line, dialog, window);
    } else if (verb == "type") {
        Type(line, dialog, window);
    } else if (verb == "focus") {
        line.ExpectWords(1);
        const Control& control = UsableControl(line, window);
        if (!ScriptWindow::TakesFocus(control)) {
            throw ScriptError{line.number, "control " + line.words[0] + " cannot take the focus"};
        }
        window.SetFocus(control.layout->id);
    } else if (verb == "enter") {
        line.ExpectWords(0);
        PressEnter(dialog, window);
    } else if (verb == "escape" || verb == "close") {
        line.ExpectWords(0);
        dialog.Command(IDCANCEL, Notification::Clicked);
    } else if (verb == "select") {
        Select(line, window);
    } else if (verb == "show") {
        line.ExpectWords(0);
        Show(window);
    } else if (verb == "expect") {
        Expect(line, window);
    } else if (verb == "answer" || verb == "choose" || verb == "cancel" || verb == "color") {
        throw ScriptError{line.number, verb + ": no such box or common dialog is open"};
    } else {
        throw ScriptError{line.number, "unknown action \"" + verb + "\""};
    }
}

void ScriptUi::Click(const ScriptLine& line, Dialog& dialog, ScriptWindow& window) {
    line.ExpectWords(1);
    const Control& control = UsableControl(line, window);
    const int id = control.layout->id;
    switch (control.layout->kind) {
        case ControlKind::PushButton:
        case ControlKind::PictureButton: break;
        case ControlKind::CheckBox: window.SetCheck(id, control.checked != 0 ? 0 : 1); break;
        case ControlKind::RadioButton: window.CheckRadioInGroup(id); break;
        case ControlKind::Edit:
        case ControlKind::ListBox:
            // Clicking into an edit or a list only moves the focus there.
            window.SetFocus(id);
            return;
        default: throw ScriptError{line.number, "control " + line.words[0] + " cannot be clicked"};
    }
    window.SetFocus(id);
    dialog.Command(id, Notification::Clicked);
}

void ScriptUi::Type(const ScriptLine& line, Dialog& dialog, ScriptWindow& window) {
    line.ExpectWords(2);
    const Control& control = UsableControl(line, window);
    RequireKind(line, control, ControlKind::Edit);
    const int id = control.layout->id;
    window.SetFocus(id);
    window.SetText(id, line.words[1]);
    dialog.Command(id, Notification::Changed);
}

void ScriptUi::PressEnter(Dialog& dialog, ScriptWindow& window) {
    if (const Control* focused = window.Find(window.Focus()); focused && focused->enabled) {
        const ControlTemplate& layout = *focused->layout;
        if (layout.kind == ControlKind::PushButton || layout.kind == ControlKind::PictureButton) {
            dialog.Command(layout.id, Notification::Clicked);
            return;
        }
        if (layout.kind == ControlKind::Edit && layout.Has(style::MultiLine | style::WantReturn)) {
            window.AppendLineBreak(layout.id);
            dialog.Command(layout.id, Notification::Changed);
            return;
        }
    }
    if (const int defaultButton = window.EnabledDefaultButton(); defaultButton != -1) {
        dialog.Command(defaultButton, Notification::Clicked);
    }
}

void ScriptUi::Select(const ScriptLine& line, ScriptWindow& window) {
    line.ExpectWords(2);
    const Control& control = UsableControl(line, window);
    RequireKind(line, control, ControlKind::ListBox);
    const int index = line.Number(1);
    if (index < -1 || index >= static_cast<int>(control.items.size())) {
        throw ScriptError{line.number, "list " + line.words[0] + " has no item " + line.words[1]};
    }
    window.SetFocus(control.layout->id);
    window.ListSelect(control.layout->id, index);
}

void ScriptUi::Show(const ScriptWindow& window) {
    for (const Control& control : window.controls()) {
        if (control.layout->id != -1) transcript_.Line(Describe(control));
    }
}

void ScriptUi::Expect(const ScriptLine& line, const ScriptWindow& window) {
    const std::string& what = line.Word(0);
    if (what == "focus") {
        line.ExpectWords(2);
        const int expected = line.Number(1);
        if (window.Focus() == expected) return;
        transcript_.Line("expect-failed focus " + line.words[1] +
                         " found=" + std::to_string(window.Focus()));
        throw ExpectationFailed{line.number};
    }
    const int id = line.Number(1);
    const Control* control = window.Find(id);
    if (control == nullptr) {
        throw ScriptError{line.number, "dialog " + std::to_string(window.dialogTemplate().id) +
                                           " has no control " + line.words[1]};
    }
    std::string found;
    bool matches = false;
    if (what == "text") {
        line.ExpectWords(3);
        found = Quote(control->text);
        matches = control->text == line.words[2];
    } else if (what == "check") {
        line.ExpectWords(3);
        found = std::to_string(control->checked);
        matches = control->checked == line.Number(2);
    } else if (what == "enabled") {
        line.ExpectWords(3);
        found = control->enabled ? "1" : "0";
        matches = (control->enabled ? 1 : 0) == line.Number(2);
    } else if (what == "items") {
        found = QuotedItems(control->items);
        matches = std::equal(control->items.begin(), control->items.end(),
                             line.words.begin() + 2, line.words.end());
    } else if (what == "selection") {
        line.ExpectWords(3);
        found = std::to_string(control->selection);
        matches = control->selection == line.Number(2);
    } else {
        throw ScriptError{line.number, "unknown expectation \"" + what + "\""};
    }
    if (matches) return;
    transcript_.Line("expect-failed " + what + " " + line.words[1] + " found=" + found);
    throw ExpectationFailed{line.number};
}

}  // namespace qm
