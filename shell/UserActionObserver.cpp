/*
 * Puts one user action through the dialog's command handling, with the observer's two calls around
 * it.
 */
#include "shell/UserActionObserver.h"

#include "resources/ResourceIds.h"

namespace qm {

void PerformObserved(Dialog& dialog, DialogWindow& window, UserActionObserver* observer,
                     const UserAction& action) {
    if (observer != nullptr) observer->Acting(window, action);
    if (action.kind == UserAction::Kind::Control) {
        dialog.Command(action.controlId, action.notification);
    } else {
        dialog.Command(IDCANCEL, Notification::Clicked);
    }
    // The window must outlive the command, even one that ends the dialog.
    if (observer != nullptr) observer->Acted(window, action);
}

}  // namespace qm
