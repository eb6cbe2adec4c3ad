#pragma once

#include "resources/DialogTemplate.h"
#include "shell/DialogCore.h"
#include "shell/win32/Pictures.h"
#include "shell/win32/WindowsApi.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

// A dialog on the system's own controls, made from its template by the dialog manager and run
// modally by a loop of its own. Clicks and typed text reach the program as the dialog's control
// notifications; what the program sets through this interface notifies nothing, so that a
// handler never runs for a change it made itself. The dialog manager does Tab and mnemonics;
// Enter and the arrow keys follow the program's own rules (DialogCore.h) before it sees them,
// and Escape goes to the dialog's Cancel.
class Win32DialogWindow final : public DialogCore {
public:
    // Makes the window, hidden, owned by `owner` (null: none).
    Win32DialogWindow(Dialog& dialog, HWND owner);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    HWND handle() const { return window_; }
    // The window of a control, or null.
    HWND ControlWindow(int controlId) const;

    // Puts the window on screen, with its owner disabled, and returns at once.
    void ShowModal();
    // Runs the messages waiting for the thread, repaints among them, and returns. The user's
    // keys and clicks are dropped: a window played from a script takes only the script's actions
    // until it is handed over.
    void RunWaitingMessages();
    // Shows the window if it is not yet, and runs its messages until the dialog ends or the run
    // is asked to end (Interruption.h). Returns the dialog's result.
    int RunModalLoop();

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
    // The program's icon in the window's title bar and wherever the system shows the window.
    void ShowWindowIcons();
    // The system gives a checked radio button a tab stop; the program's have none.
    void KeepRadioButtonsOffTabOrder() const;

    void OnCommand(WPARAM wParam, LPARAM lParam);
    void DrawPictureButton(const DRAWITEMSTRUCT& item);
    // Loads again the pictures of the picture buttons that have them.
    void ReloadPictureButtons();
    // Runs Enter, Escape and the arrow keys by the program's rules; true when the message is done
    // with.
    bool PreTranslate(MSG& message);
    bool TakeEnter(MSG& message);
    bool TakeArrow(WPARAM key);
    // Shows where the focus is once the program has taken a key itself; returns `keyTaken`.
    bool ShowingTheFocus(bool keyTaken);
    // Hands a message taken from the queue to the dialog manager or the window it is for.
    // False once the application is to end.
    bool Dispatch(MSG& message);
    // The modal loop sees hasEnded() once the message it is in is done with.
    void EndLoop(int) override {}
    unsigned Dpi() const;

    const Control& At(int controlId) const { return controls_.at(IndexOf(controlId)); }
    Control& At(int controlId) { return controls_.at(IndexOf(controlId)); }
    Control* ByWindow(HWND window);

    HWND owner_;
    HWND window_ = nullptr;
    std::vector<Control> controls_;  // in template order
    HICON smallIcon_ = nullptr;
    HICON bigIcon_ = nullptr;
    bool shown_ = false;
    int pendingFocus_ = -1;  // the focus asked for before the window was shown
};

// The arrow key of a virtual key code, or nothing.
std::optional<ArrowKey> ArrowKeyOf(WPARAM key);
// Drops the keys and clicks of the user's that wait for the thread.
void DiscardUserInput();

}  // namespace qm
