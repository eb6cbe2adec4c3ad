#pragma once

#include "shell/ShownWindows.h"
#include "shell/UserActionObserver.h"
#include "shell/qt/DialogFonts.h"

#include <QPointer>

#include <exception>
#include <memory>

class QObject;
class QSocketNotifier;
class QWidget;

namespace qm {

class KeyWatcher;
class QtDialogWindow;

// The Qt back end's user interface: real dialogs built from the templates, Qt's message boxes,
// file and colour dialogs, and Qt's event loop as the application's message loop.
//
// A request to end the run (Interruption.h) ends every modal loop and the message loop at once,
// and each of them then throws Interrupted: nothing is thrown through the toolkit's event
// dispatch. What a page's handler or a posted message throws there is carried past the toolkit
// the same way: its loop ends and the exception goes on from where the loop was entered.
class QtUi : public ObservableUi {
public:
    QtUi();
    ~QtUi() override;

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
    virtual int RunWindow(Dialog& dialog, QtDialogWindow& window);
    // Throws what ended the last loop early: an exception carried past the toolkit, or
    // Interrupted.
    void ThrowIfLoopFailed(QtDialogWindow* window = nullptr);

    // The window of a dialog that is on screen, or null.
    QWidget* WindowOf(const Dialog* dialog) const;
    UserActionObserver* observer() const { return observer_; }

private:
    // Ends every modal loop and the message loop, for the caller of each to throw.
    void EndAllLoops();

    // The templates' font where it draws right, checked and measured once for every dialog.
    DialogFonts dialogFonts_;
    ShownWindows<QtDialogWindow> openWindows_;
    std::unique_ptr<QSocketNotifier> interruptionNotifier_;
    // What posted messages run on: those still waiting when this interface goes are dropped.
    std::unique_ptr<QObject> messageTarget_;
    std::exception_ptr messageFailure_;  // what a posted message threw
    bool inMessageLoop_ = false;
    bool customColorsWhitened_ = false;
    UserActionObserver* observer_ = nullptr;
    std::unique_ptr<KeyWatcher> keyWatcher_;  // while there is an observer
};

// Qt's form of a filter given as "description|pattern|...||": one "description (patterns)"
// entry a line. Patterns match either case: the program's filters are written for the case-blind
// names of DOS and Windows, where "*.HTM" finds homepage.htm too.
QString ToQtFilter(std::string_view filter);

}  // namespace qm
