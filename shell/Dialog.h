#pragma once

#include "shell/DataExchange.h"
#include "shell/Platform.h"

#include <cstddef>
#include <vector>

namespace qm {

class DialogWindow;
class ListBox;
struct DialogTemplate;

// What a control tells its dialog.
enum class Notification { Clicked, Changed };

// A control handler of dialog class D: a member function run when control `controlId`
// sends `notification`.
template <class D>
struct CommandHandler {
    int controlId;
    void (D::*run)();
    Notification notification = Notification::Clicked;
};

// The modal dialog base: a dialog template, a table of control handlers, data exchange between
// the dialog's fields and its controls, and an initialisation run each time it is shown.
class Dialog {
public:
    Dialog(Platform& platform, int templateId, const Dialog* owner = nullptr);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog modally and returns the code given to EndDialog.
    int DoModal();

    int templateId() const { return templateId_; }
    const DialogTemplate& dialogTemplate() const;
    const Dialog* owner() const { return owner_; }

    // Called by the back end once the window exists: attaches it and runs the initialisation.
    // Returns true when the back end is to give the default focus itself.
    bool Attach(DialogWindow& window);
    // Called by the back end when a control notifies. A handler that fails with a file error or
    // for want of memory ends there and the failure is reported in an error box.
    void Command(int controlId, Notification notification);
    // Called by the back end when the window goes away.
    void Detach();

protected:
    // The lookup of the control-handler table. The base handles IDOK and IDCANCEL.
    virtual bool OnCommand(int controlId, Notification notification);
    virtual void DoDataExchange(DataExchange& exchange);
    // The default runs the exchange towards the controls and asks for the default focus.
    virtual bool OnInitDialog();
    // Takes the fields and ends with IDOK when that succeeds.
    virtual void OnOK();
    // Ends with IDCANCEL.
    virtual void OnCancel();

    // Runs the data exchange; false when an entry was refused (the user has been told).
    bool UpdateData(Exchange direction);
    void EndDialog(int result);
    void CenterWindow();

    DialogWindow& window() const;
    Platform& platform() const { return platform_; }

    // Runs the handler of `table` for this control and notification. Falls back on the base
    // handlers (OK, Cancel) when the table has none.
    template <class D, std::size_t N>
    bool Dispatch(const CommandHandler<D> (&table)[N], int controlId, Notification notification) {
        for (const CommandHandler<D>& handler : table) {
            if (handler.controlId == controlId && handler.notification == notification) {
                (static_cast<D&>(*this).*handler.run)();
                return true;
            }
        }
        return Dialog::OnCommand(controlId, notification);
    }

private:
    Platform& platform_;
    int templateId_;
    const Dialog* owner_;
    DialogWindow* window_ = nullptr;
    // The list-box objects bound to controls of the window, let go with it.
    std::vector<ListBox*> boundListBoxes_;
};

}  // namespace qm
