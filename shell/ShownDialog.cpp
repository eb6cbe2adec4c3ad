#include "shell/ShownDialog.h"

#include "shell/Dialog.h"
#include "shell/DialogLayout.h"
#include "shell/DialogWindow.h"

namespace qm {

ShownDialog::ShownDialog(Dialog& dialog, DialogWindow& window) : dialog_(dialog) {
    if (!dialog.Attach(window)) return;
    const int first = FirstTabStop(dialog.dialogTemplate(), window);
    if (first != -1) window.SetFocus(first);
}

ShownDialog::~ShownDialog() { dialog_.Detach(); }

}  // namespace qm
