#pragma once

#include "resources/DialogTemplate.h"
#include "shell/Dialog.h"
#include "shell/DialogWindow.h"
#include "shell/UserActionObserver.h"
#include "shell/win32/Pictures.h"
#include "shell/win32/WindowsApi.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// A dialog on the system's own controls, made from its template by the dialog manager and run
// modally by a loop of its own. Clicks and typed text reach the program as the dialog's control
// notifications; what the program sets through this interface notifies nothing, as with the
// controls of old. The dialog manager does Tab and mnemonics; Enter and the arrow keys follow
// the program's own rules (EnterKey.h, ArrowKeys.h) before it sees them, and Escape goes to the
// dialog's Cancel.
class Win32DialogWindow final : public DialogWindow {
public:
    // Makes the window, hidden, owned by `owner` (null: none).
    Win32DialogWindow(Dialog& dialog, HWND owner);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    HWND handle() const { return window_; }
    int templateId() const { return template_.id; }
    // The window of a control, or null.
    HWND ControlWindow(int controlId) const;
    // Whether the dialog has ended; its result is then result().
    bool hasEnded() const { return ending_; }
    int result() const { return result_; }
    // Tells `observer` (null: nobody) of what the user does here from now on.
    void SetObserver(UserActionObserver* observer) { observer_ = observer; }

    // Puts the window on screen, with its owner disabled, and returns at once.
    void ShowModal();
    // Runs the messages waiting for the thread, repaints among them, and returns.
    void RunWaitingMessages();
    // Shows the window if it is not yet, and runs its messages until the dialog ends or the run
    // is asked to end (Interruption.h). Returns the dialog's result.
    int RunModalLoop();
    // Throws, once, what the dialog threw while it handled what the user did. Such an exception
    // is never let through the system's dispatch of messages: the window ends instead, and
    // whoever runs it calls this when its loop has returned.
    void RethrowFailure();

    std::string Text(int controlId) const override;
    void SetText(int controlId, std::string_view text) override;
    int Check(int controlId) const override;
    void SetCheck(int controlId, int state) override;
    bool IsEnabled(int controlId) const override;
    void Enable(int controlId, bool enabled) override;
    int Focus() const override;
    void SetFocus(int controlId) override;
    void SelectAllText(int controlId) override;
    void Center() override;
    void LoadPictureButton(int controlId) override;
    int ListInsert(int controlId, int index, std::string_view text) override;
    void ListDelete(int controlId, int index) override;
    int ListCount(int controlId) const override;
    std::string ListText(int controlId, int index) const override;
    int ListSelection(int controlId) const override;
    void ListSelect(int controlId, int index) override;
    void End(int result) override;

private:
    struct Control {
        const ControlTemplate* layout;
        HWND window;
        std::string held;                // the bytes the program last gave it
        std::vector<std::string> items;  // a list box's items, as the program gave them
        Picture normal;                  // a picture button's pictures
        Picture pressed;
        HICON icon = nullptr;
    };
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Binds the controls that the dialog manager made to their templates, and gives them what
    // the dialog manager does not.
    void TakeControls();
    void FlattenBorder(HWND control) const;
    void ShowIcon(Control& control);
    // The system gives a checked radio button a tab stop; the program's have none.
    void KeepRadioButtonsOffTabOrder() const;

    void OnCommand(WPARAM wParam, LPARAM lParam);
    void DrawPictureButton(const DRAWITEMSTRUCT& item);
    // Runs Enter, Escape and the arrow keys by the program's rules; true when the message is done
    // with.
    bool PreTranslate(MSG& message);
    bool PressEnter(MSG& message);
    bool PressArrow(WPARAM key);
    // Hands a message taken from the queue to the dialog manager or the window it is for.
    // False once the application is to end.
    bool Dispatch(MSG& message);
    // Hands what the user did to the dialog, telling the observer before and after.
    void Perform(const UserAction& action);
    // Runs a handler of the dialog from within the system's dispatch: what it throws ends the
    // window and is kept for RethrowFailure.
    void Shielded(const std::function<void()>& handler);
    // Changes made by the program, which notify nothing.
    void AsProgram(const std::function<void()>& change);
    unsigned Dpi() const;

    const Control& At(int controlId) const;
    Control& At(int controlId);
    Control* ByWindow(HWND window);

    Dialog& dialog_;
    const DialogTemplate& template_;
    HWND owner_;
    HWND window_ = nullptr;
    std::vector<Control> controls_;
    bool shown_ = false;
    int pendingFocus_ = -1;  // the focus asked for before the window was shown
    bool ending_ = false;
    int result_ = 0;
    int programChanges_ = 0;  // the program, not the user, is changing a control
    std::exception_ptr failure_;
    UserActionObserver* observer_ = nullptr;
};

// The arrow key of a virtual key code, or nothing.
std::optional<ArrowKey> ArrowKeyOf(WPARAM key);

}  // namespace qm
