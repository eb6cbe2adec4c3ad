#pragma once

#include "shell/Ui.h"

#include <QPointer>

#include <utility>
#include <vector>

class QWidget;

namespace qm {

class QtDialogWindow;
class UserActionObserver;

// The Qt back end's user interface: real dialogs built from the templates, Qt's message boxes,
// file and colour dialogs, and Qt's event loop as the application's message loop.
class QtUi : public Ui {
public:
    QtUi();

    // Tells `observer` (null: nobody) of everything the user does on the dialogs from now on.
    void SetObserver(UserActionObserver* observer) { observer_ = observer; }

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

    // The window of a dialog that is on screen, or null.
    QWidget* WindowOf(const Dialog* dialog) const;
    UserActionObserver* observer() const { return observer_; }

private:
    std::vector<std::pair<const Dialog*, QtDialogWindow*>> openWindows_;
    bool customColorsWhitened_ = false;
    UserActionObserver* observer_ = nullptr;
};

// Qt's form of a filter given as "description|pattern|...||": one "description (patterns)"
// entry a line. Patterns match either case, as file names did where the filters come from.
QString ToQtFilter(std::string_view filter);

}  // namespace qm
