#pragma once

#include "shell/Dialog.h"
#include "shell/Ui.h"

#include <optional>
#include <string>

namespace qm {

class QtDialogWindow;

// What the user did to a dialog: a control's notification, the Escape key, or Close on the
// window's system menu.
struct UserAction {
    enum class Kind { Control, Escape, Close };
    Kind kind = Kind::Control;
    int controlId = -1;  // with Kind::Control
    Notification notification = Notification::Clicked;
};

// Told of what the user does on the real dialogs, as it happens: the dialogs that open and
// close, each action before the dialog handles it and again once it has, and the answers given
// to message boxes and the common dialogs.
class UserActionObserver {
public:
    virtual ~UserActionObserver() = default;

    // The dialog is initialised, about to be handed to the user.
    virtual void DialogShown(const Dialog& dialog, QtDialogWindow& window) = 0;
    virtual void DialogEnded(QtDialogWindow& window) = 0;
    // The user is handed a dialog as it now stands, after a script has played on it.
    virtual void UserTakesOver(QtDialogWindow& window) = 0;

    virtual void Acting(QtDialogWindow& window, const UserAction& action) = 0;
    virtual void Acted(QtDialogWindow& window, const UserAction& action) = 0;

    // IDOK, IDYES, IDNO or IDCANCEL.
    virtual void BoxAnswered(int result) = 0;
    // Nothing when the dialog was cancelled.
    virtual void FileChosen(const std::optional<std::string>& path) = 0;
    virtual void ColorChosen(const std::optional<Rgb>& color) = 0;
};

}  // namespace qm
