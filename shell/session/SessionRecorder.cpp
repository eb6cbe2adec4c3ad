/*
 * Turns what a user does in the dialogs into script lines that can be played back. For each open
 * dialog it keeps a snapshot of focus, edit texts and list selections. Acting() first has
 * CatchUp() write what changed since the snapshot, then writes the action; Acted() takes a new
 * snapshot once the program has handled it. KeyPressed() and KeyReleased() bracket a key, so that
 * Acting() can tell a click made by Enter from another. The snapshot's focus is where a player of
 * the lines would have it, which can differ from the focus on screen.
 */
#include "shell/session/SessionRecorder.h"

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/DialogWindow.h"
#include "shell/EnterKey.h"
#include "shell/FileError.h"
#include "shell/Os.h"
#include "shell/Version.h"
#include "shell/script/Transcript.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace qm {

namespace {

// The comment that opens a recording: when and with which version.
std::string Header() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
#ifdef _WIN32
    // The two platforms' functions take their arguments in opposite order.
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char when[64];
    std::strftime(when, sizeof when, "%Y-%m-%d at %H:%M:%S UTC", &utc);
    return std::string("# Recorded by Quillmaker ") + kVersion + " on " + when;
}

// The folder the run is made in, which a player of the recording goes to first; nothing when
// the current directory is gone.
std::optional<std::string> FolderLine(Os& os) {
    try {
        return "folder " + Quote(os.CurrentDirectory());
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string_view AnswerName(int result) {
    switch (result) {
        case IDYES:
            return "yes";
        case IDNO:
            return "no";
        case IDOK:
            return "ok";
        default:
            // Any result without a name above is written as "cancel" too.
            return "cancel";
    }
}

}  // namespace

SessionRecorder::SessionRecorder(LineWriter writeLine, Os& os) : writeLine_(std::move(writeLine)) {
    Write(Header());
    if (const std::optional<std::string> folder = FolderLine(os)) Write(*folder);
}

void SessionRecorder::DialogShown(const Dialog& dialog, DialogWindow& window) {
    open_.push_back(OpenDialog{&dialog.dialogTemplate(), &window, {}, {}});
    // What the controls hold at this point is the starting state, so it is not recorded later as
    // typed or selected by the user.
    open_.back().seen = Look(open_.back());
}

void SessionRecorder::DialogEnded(DialogWindow& window) {
    // Matched by window rather than taken off the end, so the dialog need not be the last one
    // opened.
    std::erase_if(open_, [&](const OpenDialog& open) { return open.window == &window; });
}

void SessionRecorder::UserTakesOver(DialogWindow& window) {
    // The script's own changes go into the snapshot here; otherwise the next CatchUp() would write
    // them as the user's.
    if (OpenDialog* open = Find(window)) open->seen = Look(*open);
}

namespace {

// Typing goes on until the next action, which finds the edit's final text.
bool IsTyping(const UserAction& action) {
    return action.kind == UserAction::Kind::Control && action.notification != Notification::Clicked;
}

}  // namespace

void SessionRecorder::Acting(DialogWindow& window, const UserAction& action) {
    OpenDialog* open = Find(window);
    if (open == nullptr || IsTyping(action)) return;
    // Typed texts and selections must be written before the action, since the program may read
    // them when it handles it.
    CatchUp(*open);
    const int focus = window.Focus();
    open->focusBefore = focus;
    open->focusPlayed = focus;
    switch (action.kind) {
        case UserAction::Kind::Escape:
            Write("escape");
            return;
        case UserAction::Kind::Close:
            Write("close");
            return;
        case UserAction::Kind::Control:
            break;
    }
    const bool byEnter = keyInFlight_.window == &window && !keyInFlight_.arrow;
    // Enter counts only if it presses this very control; a click on another one while the key is
    // in flight is written as a click.
    if (byEnter && PressedByEnter(*open, keyInFlight_.focus) == action.controlId) {
        FocusForEnter(*open, keyInFlight_.focus);
        Write("enter");
        return;
    }
    Write("click " + std::to_string(action.controlId));
    // A click puts the focus on the control, even where the user clicked by a shortcut.
    open->focusPlayed = action.controlId;
}

void SessionRecorder::Acted(DialogWindow& window, const UserAction& action) {
    // Looked up again rather than kept from Acting(): dialogs opened or ended in between can move
    // the entries of open_, or remove this one.
    OpenDialog* open = Find(window);
    if (open == nullptr || IsTyping(action)) return;
    const int focusBefore = open->focusBefore;
    open->seen = Look(*open);
    // Unless the program moved the focus, it stays where the played line put it.
    if (open->seen.focus == focusBefore) open->seen.focus = open->focusPlayed;
}

void SessionRecorder::BoxAnswered(int result) {
    Write("answer " + std::string(AnswerName(result)));
}

void SessionRecorder::FileChosen(const std::optional<std::string>& path) {
    // An empty optional is a dialog left without a choice, not an empty path.
    Write(path ? "choose " + Quote(*path) : "cancel");
}

void SessionRecorder::ColorChosen(const std::optional<Rgb>& color) {
    if (!color) {
        Write("cancel");
        return;
    }
    Write("color " + std::to_string(color->red) + " " + std::to_string(color->green) + " " +
          std::to_string(color->blue));
}

bool SessionRecorder::KeyPressed(DialogWindow& window, std::optional<ArrowKey> arrow, int focus) {
    // Cleared first, so that a key refused below leaves no earlier key in flight.
    keyInFlight_ = {};
    if (open_.empty() || open_.back().window != &window) return false;
    OpenDialog& top = open_.back();
    if (!arrow) {
        // Written once it is known what Enter pressed.
        keyInFlight_ = KeyInFlight{&window, std::nullopt, focus};
        return true;
    }
    const ControlTemplate* focused = focus == -1 ? nullptr : top.layout->Find(focus);
    // A control that takes arrows itself gets no key line; a text or selection it changes that way
    // is found by the next CatchUp().
    if (focused == nullptr || TakesArrows(focused->kind)) return false;
    // The order matters, as CatchUp() moves the snapshot's focus. Typing in 10, then an arrow in
    // 12, gives a "type 10" line, "focus 12" and the key line.
    CatchUp(top);
    FocusForArrow(top, focus);
    Write("key " + std::string(ArrowKeyName(*arrow)));
    keyInFlight_ = KeyInFlight{&window, arrow, focus};
    return true;
}

void SessionRecorder::KeyReleased() {
    // An arrow has moved the focus and may have clicked a radio button; the player of its line
    // does the same.
    if (keyInFlight_.arrow) {
        // An arrow is set only together with its window, so the pointer is not null here.
        if (OpenDialog* open = Find(*keyInFlight_.window)) open->seen = Look(*open);
    }
    keyInFlight_ = {};
}

SessionRecorder::OpenDialog* SessionRecorder::Find(const DialogWindow& window) {
    for (OpenDialog& open : open_) {
        // Points into open_, so it holds only until a dialog is added or removed.
        if (open.window == &window) return &open;
    }
    return nullptr;
}

SessionRecorder::Seen SessionRecorder::Look(const OpenDialog& open) const {
    Seen seen;
    seen.focus = open.window->Focus();
    for (const ControlTemplate& control : open.layout->controls) {
        // Controls with the id -1 cannot be told apart by id, so they are left out.
        if (control.id == -1) continue;
        if (control.kind == ControlKind::Edit) {
            seen.texts.emplace_back(control.id, open.window->Text(control.id));
        }
        if (control.kind == ControlKind::ListBox) {
            seen.selections.emplace_back(control.id, open.window->ListSelection(control.id));
        }
    }
    return seen;
}

void SessionRecorder::CatchUp(OpenDialog& open) {
    DialogWindow& window = *open.window;
    for (auto& [id, text] : open.seen.texts) {
        std::string now = window.Text(id);
        if (now == text) continue;
        // Only the user changes a text between two actions; a disabled edit cannot be typed in.
        if (window.IsEnabled(id)) {
            // The line carries the whole final text, not the keystrokes: "ab" turned into "abc" in
            // edit 10 gives type 10 "abc".
            Write("type " + std::to_string(id) + " " + Quote(now));
            open.seen.focus = id;
        }
        // Updated for a disabled edit as well, so that a text the program put there is not taken
        // for typing once the edit is enabled.
        text = std::move(now);
    }
    for (auto& [id, selection] : open.seen.selections) {
        const int now = window.ListSelection(id);
        if (now == selection) continue;
        if (window.IsEnabled(id)) {
            Write("select " + std::to_string(id) + " " + std::to_string(now));
            open.seen.focus = id;
        }
        selection = now;
    }
}

int SessionRecorder::PressedByEnter(const OpenDialog& open, int focus) const {
    const EnterKeyEffect effect = EnterKeyOn(*open.layout, *open.window, focus);
    // An Enter that clicks nothing gives -1, so two focuses from which it does so compare as
    // equal.
    return effect.kind == EnterKeyEffect::Kind::Click ? effect.controlId : -1;
}

void SessionRecorder::FocusForEnter(OpenDialog& open, int focus) {
    // A focus line is needed only where Enter would press something else from the player's focus.
    // If it presses 1 from both 10 and 11, moving between them writes nothing; if it presses 2
    // from 12, "focus 12" comes first.
    if (PressedByEnter(open, open.seen.focus) != PressedByEnter(open, focus)) {
        WriteFocus(open, focus);
    }
}

void SessionRecorder::FocusForArrow(OpenDialog& open, int focus) {
    // Stricter than for Enter, because an arrow starts from the focused control itself.
    if (open.seen.focus != focus) WriteFocus(open, focus);
}

void SessionRecorder::WriteFocus(OpenDialog& open, int focus) {
    // No control has the focus, so there is none to name, and the snapshot keeps the player's
    // focus.
    if (focus == -1) return;
    Write("focus " + std::to_string(focus));
    open.seen.focus = focus;
}

}  // namespace qm
