#pragma once

#include "shell/ShownWindows.h"
#include "shell/UserActionObserver.h"
#include "shell/win32/WindowsApi.h"

#include <deque>
#include <exception>
#include <functional>
#include <string>

namespace qm {

class Win32DialogWindow;

// The Windows back end's user interface: the dialogs made from the templates, the system's
// message boxes and common dialogs, and the thread's message loop as the application's, with a
// hidden message-only window that posted messages are delivered to.
//
// A request to end the run (Interruption.h) ends every modal loop of the program's dialogs and
// the message loop, and each of them then throws Interrupted: nothing is thrown through the
// system's dispatch. What a page's handler or a posted message throws there is carried past the
// system the same way: its loop ends and the exception goes on from where the loop was entered.
//
// An observer is told of the keys and mouse buttons that the thread's messages bring, whatever
// loop takes them: the program's dialogs', the message boxes' and the common dialogs'.
class Win32Ui : public ObservableUi {
public:
    Win32Ui();
    ~Win32Ui() override;
    Win32Ui(const Win32Ui&) = delete;
    Win32Ui& operator=(const Win32Ui&) = delete;

    void SetObserver(UserActionObserver* observer) override;
    int RunModal(Dialog& dialog) override;
    int MessageBox(std::string_view text, std::string_view caption, BoxIcon icon,
                   BoxButtons buttons) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColor() override;
    void PostMessage(std::function<void()> message) override;
    int RunMessageLoop() override;
    void QuitMessageLoop(int exitCode) override;

protected:
    // Runs the dialog's window until the dialog ends, and returns its result.
    virtual int RunWindow(Dialog& dialog, Win32DialogWindow& window);
    // Throws what ended the last loop early: an exception carried past the system, or
    // Interrupted.
    void ThrowIfLoopFailed(Win32DialogWindow* window = nullptr);
    // The window of a dialog that is on screen, or null.
    HWND WindowOf(const Dialog* dialog) const;
    UserActionObserver* observer() const { return observer_; }

private:
    static LRESULT CALLBACK WatchInput(int code, WPARAM wParam, LPARAM lParam);
    // Tells the observer of a key or mouse button that a message brings.
    void TellInput(const MSG& message);
    // The program's dialog that `window` is or is on, or null.
    Win32DialogWindow* DialogWindowOf(HWND window) const;

    static LRESULT CALLBACK MessageProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    void RunPostedMessage();
    // Ends every modal loop and the message loop, for the caller of each to throw.
    void EndAllLoops();

    HWND messageWindow_ = nullptr;
    std::deque<std::function<void()>> posted_;
    ShownWindows<Win32DialogWindow> openWindows_;
    std::exception_ptr messageFailure_;  // what a posted message threw
    bool inMessageLoop_ = false;
    UserActionObserver* observer_ = nullptr;
    HHOOK inputHook_ = nullptr;  // while there is an observer
    // The colour dialog's custom colours: white at the first showing, kept for the run.
    COLORREF customColors_[16];
};

// The system's form of a filter given as "description|pattern|...||": each description and its
// patterns ended by a NUL, and one NUL more.
std::wstring ToSystemFilter(std::string_view filter);

}  // namespace qm
