#include "shell/script/ScriptVerbs.h"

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
#include <optional>
#include <vector>

namespace qm {

namespace {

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
const ControlTemplate& UsableControl(const DialogAction& action) {
    const ControlTemplate& control = NamedControl(action.line, action.dialog, 0);
    if (!action.window.IsEnabled(control.id)) {
        throw ScriptError{action.line.number,
                          "control " + std::to_string(control.id) + " is disabled"};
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

void Click(const DialogAction& action) {
    const ControlTemplate& control = UsableControl(action);
    DialogWindow& window = action.window;
    const int id = control.id;
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::PictureButton:
            break;
        case ControlKind::CheckBox:
            window.SetCheck(id, window.Check(id) != 0 ? 0 : 1);
            break;
        case ControlKind::RadioButton:
            CheckRadioButton(action.dialog.dialogTemplate(), window, id);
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
            throw ScriptError{action.line.number,
                              "control " + action.line.words[0] + " cannot be clicked"};
    }
    window.SetFocus(id);
    action.dialog.Command(id, Notification::Clicked);
}

void Type(const DialogAction& action) {
    const ControlTemplate& control = UsableControl(action);
    RequireKind(action.line, control, ControlKind::Edit, "an edit");
    action.window.SetFocus(control.id);
    action.window.SetText(control.id, TypedText(control, action.line.words[1]));
    action.dialog.Command(control.id, Notification::Changed);
}

void Focus(const DialogAction& action) {
    const ControlTemplate& control = UsableControl(action);
    if (!TakesFocus(control.kind)) {
        throw ScriptError{action.line.number,
                          "control " + action.line.words[0] + " cannot take the focus"};
    }
    action.window.SetFocus(control.id);
}

void PressEnter(const DialogAction& action) {
    DialogWindow& window = action.window;
    const EnterKeyEffect effect =
        EnterKeyOn(action.dialog.dialogTemplate(), window, window.Focus());
    switch (effect.kind) {
        case EnterKeyEffect::Kind::Click:
            action.dialog.Command(effect.controlId, Notification::Clicked);
            break;
        case EnterKeyEffect::Kind::LineBreak:
            window.SetText(effect.controlId, window.Text(effect.controlId) + "\r\n");
            action.dialog.Command(effect.controlId, Notification::Changed);
            break;
        case EnterKeyEffect::Kind::None:
            break;
    }
}

// Escape, and Close on the system menu, both cancel the dialog.
void CancelDialog(const DialogAction& action) {
    action.dialog.Command(IDCANCEL, Notification::Clicked);
}

void Select(const DialogAction& action) {
    const ScriptLine& line = action.line;
    const ControlTemplate& control = UsableControl(action);
    RequireKind(line, control, ControlKind::ListBox, "a list box");
    const int index = line.Number(1);
    if (index < -1 || index >= action.window.ListCount(control.id)) {
        throw ScriptError{line.number, "list " + line.words[0] + " has no item " + line.words[1]};
    }
    action.window.SetFocus(control.id);
    action.window.ListSelect(control.id, index);
}

void PressKey(const DialogAction& action) {
    const ScriptLine& line = action.line;
    DialogWindow& window = action.window;
    const std::optional<ArrowKey> key = ArrowKeyNamed(line.words[0]);
    if (!key) throw ScriptError{line.number, "key takes up, down, left or right"};
    const ControlTemplate* focused =
        window.Focus() == -1 ? nullptr : action.dialog.dialogTemplate().Find(window.Focus());
    // An edit's caret is not part of the model, but a list's selection is: it is chosen with
    // select, so that a script never depends on how a list moves its selection.
    if (focused != nullptr && focused->kind == ControlKind::ListBox) {
        throw ScriptError{line.number, "list " + std::to_string(focused->id) +
                                           " takes the arrow keys itself: use select"};
    }
    PressArrowKey(action.dialog, window, *key, [&window](int id) { return window.IsEnabled(id); });
}

void Show(const DialogAction& action) {
    for (const ControlTemplate& control : action.dialog.dialogTemplate().controls) {
        if (control.id != -1) action.transcript.Line(Describe(control, action.window));
    }
}

ExpectationFinding FindFocus(const DialogAction& action, int /*id*/) {
    const int focus = action.window.Focus();
    return {std::to_string(focus), focus == action.line.Number(1)};
}

ExpectationFinding FindText(const DialogAction& action, int id) {
    const std::string text = action.window.Text(id);
    // The expected text is compared as a control would hold it, had it been typed.
    return {Quote(text), text == HeldText(action.line.words[2])};
}

ExpectationFinding FindCheck(const DialogAction& action, int id) {
    const int check = action.window.Check(id);
    return {std::to_string(check), check == action.line.Number(2)};
}

ExpectationFinding FindEnabled(const DialogAction& action, int id) {
    const int enabled = action.window.IsEnabled(id) ? 1 : 0;
    return {std::to_string(enabled), enabled == action.line.Number(2)};
}

ExpectationFinding FindItems(const DialogAction& action, int id) {
    const std::vector<std::string> items = Items(action.window, id);
    const std::vector<std::string>& words = action.line.words;
    return {QuotedItems(items),
            std::equal(items.begin(), items.end(), words.begin() + 2, words.end(),
                       [](const std::string& item, const std::string& word) {
                           return item == HeldText(word);
                       })};
}

ExpectationFinding FindSelection(const DialogAction& action, int id) {
    const int selection = action.window.ListSelection(id);
    return {std::to_string(selection), selection == action.line.Number(2)};
}

constexpr Expectation kExpectations[] = {
    {"focus", "ID", ExpectationSubject::Focus, FindFocus, "assert which control has the focus"},
    {"text", "ID TEXT", ExpectationSubject::Control, FindText, "assert the text of a control"},
    {"check", "ID 0|1", ExpectationSubject::CheckMark, FindCheck,
     "assert whether a control is checked"},
    {"enabled", "ID 0|1", ExpectationSubject::Control, FindEnabled,
     "assert whether a control is enabled"},
    {"items", "ID TEXT...", ExpectationSubject::ListBox, FindItems,
     "assert the items of a list box, in order"},
    {"selection", "ID INDEX", ExpectationSubject::ListBox, FindSelection,
     "assert the selected item of a list box"},
};

// The control that an expectation looks at must be of its kind.
void RequireSubject(const ScriptLine& line, const ControlTemplate& control,
                    ExpectationSubject subject) {
    switch (subject) {
        case ExpectationSubject::CheckMark:
            if (control.kind != ControlKind::CheckBox && control.kind != ControlKind::RadioButton) {
                throw ScriptError{line.number, "control " + line.words[1] + " has no check mark"};
            }
            break;
        case ExpectationSubject::ListBox:
            RequireKind(line, control, ControlKind::ListBox, "a list box");
            break;
        case ExpectationSubject::Focus:
        case ExpectationSubject::Control:
            break;
    }
}

const Expectation* FindExpectation(std::string_view name) {
    const auto* found = std::ranges::find(kExpectations, name, &Expectation::name);
    return found == std::end(kExpectations) ? nullptr : found;
}

void Expect(const DialogAction& action) {
    const ScriptLine& line = action.line;
    const std::string& what = line.Word(0);
    const Expectation* expectation = FindExpectation(what);
    // Any line but a focus one names its control first: a missing control is told before an
    // unknown expectation.
    const ControlTemplate* control =
        expectation != nullptr && expectation->subject == ExpectationSubject::Focus
            ? nullptr
            : &NamedControl(line, action.dialog, 1);
    if (expectation == nullptr) {
        throw ScriptError{line.number, "unknown expectation \"" + what + "\""};
    }
    if (control != nullptr) RequireSubject(line, *control, expectation->subject);
    // The expectation's name, then its own words.
    if (const std::optional<std::size_t> count = WordCount(expectation->words)) {
        line.ExpectWords(1 + *count);
    }
    const ExpectationFinding finding =
        expectation->find(action, control == nullptr ? -1 : control->id);
    if (finding.matches) return;
    const std::string failure = what + " " + line.words[1] + " found=" + finding.found;
    action.transcript.Line("expect-failed " + failure);
    throw ExpectationFailed{line.number, failure};
}

constexpr ScriptVerb kVerbs[] = {
    {"folder", "DIR", "the folder it was recorded in (first line only)", nullptr, played_in::Start},
    {"click", "ID", "click a control", Click},
    {"type", "ID TEXT", "replace the whole text of an edit", Type},
    {"focus", "ID", "put the keyboard focus on a control", Focus},
    {"enter", "", "press Enter", PressEnter},
    {"escape", "", "press Escape", CancelDialog},
    {"close", "", "choose Close on the dialog's system menu", CancelDialog},
    {"select", "ID INDEX", "select an item of a list box (-1: none)", Select},
    {"key", "up|down|left|right", "press an arrow key", PressKey},
    {"answer", "yes|no|cancel|ok", "press that button of the message box", nullptr,
     played_in::MessageBox},
    {"choose", "PATH", "confirm the file dialog with that full path", nullptr,
     played_in::FileDialog},
    {"cancel", "", "cancel the file or colour dialog", nullptr,
     played_in::FileDialog | played_in::ColorDialog, true},
    {"color", "R G B", "confirm the colour dialog with that colour", nullptr,
     played_in::ColorDialog},
    {"show", "", "print the state of every control", Show},
    {"expect", "", "", Expect, played_in::DialogsOnly, false, kExpectations},
};

}  // namespace

std::span<const ScriptVerb> ScriptVerbs() { return kVerbs; }

const ScriptVerb* FindScriptVerb(std::string_view name) {
    const auto* found = std::ranges::find(kVerbs, name, &ScriptVerb::name);
    return found == std::end(kVerbs) ? nullptr : found;
}

std::optional<std::size_t> WordCount(std::string_view words) {
    if (words.ends_with("...")) return std::nullopt;
    if (words.empty()) return 0;
    // The table's words are apart by one blank each.
    return static_cast<std::size_t>(std::ranges::count(words, ' ')) + 1;
}

void RequireWords(const ScriptLine& line, const ScriptVerb& verb) {
    if (!verb.expectations.empty()) return;
    if (const std::optional<std::size_t> count = WordCount(verb.words)) line.ExpectWords(*count);
}

std::vector<ScriptLineForm> FormsOf(const ScriptVerb& verb) {
    if (verb.expectations.empty()) return {{std::string(verb.name), verb.words, verb.help}};
    std::vector<ScriptLineForm> forms;
    for (const Expectation& expectation : verb.expectations) {
        forms.push_back({std::string(verb.name) + ' ' + std::string(expectation.name),
                         expectation.words, expectation.help});
    }
    return forms;
}

std::vector<ScriptLineForm> ScriptLineForms() {
    std::vector<ScriptLineForm> forms;
    for (const ScriptVerb& verb : kVerbs) {
        const std::vector<ScriptLineForm> ofVerb = FormsOf(verb);
        forms.insert(forms.end(), ofVerb.begin(), ofVerb.end());
    }
    return forms;
}

std::string DialogName(const Dialog& dialog) {
    return "dialog " + Quote(dialog.dialogTemplate().caption);
}

namespace {

// Whether the dialog's Cancel button is there for a click.
bool CancelUsable(const Dialog& dialog, const DialogWindow& window) {
    return dialog.dialogTemplate().Find(IDCANCEL) != nullptr && window.IsEnabled(IDCANCEL);
}

// Whether Escape cancels the dialog: a dialog with an OK button and no Cancel button only says
// something, and Escape closes it as OK would.
bool EscapeCancels(const Dialog& dialog) {
    const DialogTemplate& layout = dialog.dialogTemplate();
    return layout.Find(IDCANCEL) != nullptr || layout.Find(IDOK) == nullptr;
}

// Whether the line's one word names the control `id`; a word that is no number names none.
bool NamesControl(const ScriptLine& line, int id) {
    try {
        return line.words.size() == 1 && line.Number(0) == id;
    } catch (const ScriptError&) {
        return false;
    }
}

}  // namespace

bool CancelsDialog(const ScriptLine& line, const Dialog& dialog, const DialogWindow& window) {
    const ScriptVerb* verb = FindScriptVerb(line.verb);
    if (verb == nullptr) return false;
    const auto play = verb->playOnDialog;
    if (play == &CancelDialog) return line.words.empty() && EscapeCancels(dialog);
    if (play == &Click) return NamesControl(line, IDCANCEL) && CancelUsable(dialog, window);
    if (play == &PressEnter && line.words.empty()) {
        const EnterKeyEffect effect = EnterKeyOn(dialog.dialogTemplate(), window, window.Focus());
        return effect.kind == EnterKeyEffect::Kind::Click && effect.controlId == IDCANCEL;
    }
    return false;
}

}  // namespace qm
