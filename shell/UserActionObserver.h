#pragma once

#include "shell/ArrowKeys.h"
#include "shell/Dialog.h"
#include "shell/Ui.h"

#include <optional>
#include <string>

namespace qm {

class DialogWindow;

// What the user did to a dialog: a control's notification, the Escape key, or Close on the
// window's system menu.
struct UserAction {
    enum class Kind { Control, Escape, Close };
    Kind kind = Kind::Control;
    int controlId = -1;  // with Kind::Control
    Notification notification = Notification::Clicked;
};

// Told of what the user does on a back end's real dialogs, as it happens: the dialogs that open
// and close, each action before the dialog handles it and again once it has, the keys that
// reach a dialog, and the answers given to message boxes and the common dialogs. A back end
// makes these calls from its own dialogs and its own key handling; `window` is the dialog's
// window, the same object from DialogShown to DialogEnded.
class UserActionObserver {
public:
    virtual ~UserActionObserver() = default;

    // The dialog is initialised, about to be handed to the user.
    virtual void DialogShown(const Dialog& dialog, DialogWindow& window) = 0;
    virtual void DialogEnded(DialogWindow& window) = 0;
    // The user is handed a dialog as it now stands, after a script has played on it.
    virtual void UserTakesOver(DialogWindow& window) = 0;

    // Before and after the dialog handles what the user did (Dialog::Command).
    virtual void Acting(DialogWindow& window, const UserAction& action) = 0;
    virtual void Acted(DialogWindow& window, const UserAction& action) = 0;

    // Enter (no arrow) or an arrow key pressed on the dialog of `window`, before any control or
    // the dialog handles it; `focus` is the control that had the focus as the key came (-1:
    // none). Told once a press, however many widgets the key is passed through. True when the
    // observer keeps the key until its end: the back end then tells KeyReleased, and no more of
    // this press.
    virtual bool KeyPressed(DialogWindow& window, std::optional<ArrowKey> arrow, int focus) = 0;
    // The key last pressed is let go.
    virtual void KeyReleased() = 0;
    // Any other key, or one on no dialog of the program, or a mouse button pressed: the key
    // last pressed no longer acts.
    virtual void OtherInput() = 0;

    // IDOK, IDYES, IDNO or IDCANCEL.
    virtual void BoxAnswered(int result) = 0;
    // Nothing when the dialog was cancelled.
    virtual void FileChosen(const std::optional<std::string>& path) = 0;
    virtual void ColorChosen(const std::optional<Rgb>& color) = 0;
};

// Hands what the user did to the dialog of `window`, telling `observer` (null: nobody) before
// and after: a control's notification as it is, Escape and Close as the dialog's Cancel.
void PerformObserved(Dialog& dialog, DialogWindow& window, UserActionObserver* observer,
                     const UserAction& action);

// A back end's user interface whose dialogs can be watched.
class ObservableUi : public Ui {
public:
    // Tells `observer` (null: nobody) of everything the user does on the dialogs from now on.
    virtual void SetObserver(UserActionObserver* observer) = 0;
};

}  // namespace qm
