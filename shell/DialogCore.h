#pragma once

#include "shell/ArrowKeys.h"
#include "shell/Dialog.h"
#include "shell/DialogWindow.h"
#include "shell/EnterKey.h"

#include <exception>
#include <functional>

namespace qm {

class UserActionObserver;
struct DialogTemplate;
struct UserAction;

// What a dialog's window decides whatever toolkit draws it: what the user's actions, Enter and
// the arrow keys do, that a failure in a handler never passes through the toolkit's dispatch,
// that nothing acts once the dialog is ending, and that what the program itself changes
// notifies nothing. A back end's window derives from it and adds only what sets and reads its
// widgets, reporting the user's input through the protected calls below.
class DialogCore : public DialogWindow {
public:
    DialogCore(const DialogCore&) = delete;
    DialogCore& operator=(const DialogCore&) = delete;

    int templateId() const;
    // Whether the dialog has ended; its result is then result().
    bool hasEnded() const { return ending_; }
    int result() const { return result_; }
    // Tells `observer` (null: nobody) of what the user does here from now on.
    void SetObserver(UserActionObserver* observer) { observer_ = observer; }
    // Throws, once, what the dialog threw while it handled what the user did. Such an exception
    // is never let through the toolkit's dispatch: the window ends instead, and whoever runs it
    // calls this when its loop has returned.
    void RethrowFailure();

    // Marks the dialog ended with `result`, then ends the toolkit's loop (EndLoop).
    void End(int result) final;

protected:
    explicit DialogCore(Dialog& dialog);
    ~DialogCore() override = default;

    const DialogTemplate& dialogTemplate() const { return template_; }
    // Where the control `controlId` stands in the template, and so in a back end's controls,
    // which it keeps in template order. Throws when the dialog has no such control.
    std::size_t IndexOf(int controlId) const;

    // Makes the toolkit's modal loop return; the loop's result is result().
    virtual void EndLoop(int result) = 0;

    // A control's notification from the toolkit: dropped once the dialog is ending and while
    // the program is changing a control (AsProgram).
    void Notify(int controlId, Notification notification);
    // Hands what the user did to the dialog, telling the observer before and after; nothing
    // once the dialog is ending.
    void Perform(const UserAction& action);
    // What Enter does with the focus on `focusId` (EnterKeyOn); nothing once the dialog is ending.
    EnterKeyEffect PressEnter(int focusId, EnterKeyWith modifier);
    // Presses an arrow key (PressArrowKey); false when the focused control takes it itself or
    // the dialog is ending.
    bool PressArrow(ArrowKey key, const Reachable& reachable);
    // Runs code of the program from within the toolkit's dispatch: what it throws ends the
    // window and is kept for RethrowFailure.
    void Shielded(const std::function<void()>& handler);
    // Runs a change that the program makes to a control, which notifies nothing.
    void AsProgram(const std::function<void()>& change);

private:
    Dialog& dialog_;
    const DialogTemplate& template_;
    bool ending_ = false;
    int result_ = 0;
    int programChanges_ = 0;
    std::exception_ptr failure_;
    UserActionObserver* observer_ = nullptr;
};

}  // namespace qm
