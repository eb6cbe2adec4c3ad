#pragma once

#include "shell/Ui.h"

#include <QMessageBox>

#include <string_view>

namespace qm {

// A message box with the buttons' classic keyboard: Escape and Close answer Cancel on a
// Yes/No/Cancel box and OK on an OK box; a Yes/No box has no such answer, so there Escape and
// Close do nothing and the Close button is disabled.
class MessageBoxWindow final : public QMessageBox {
public:
    MessageBoxWindow(std::string_view text, std::string_view caption, BoxIcon icon,
                     BoxButtons buttons);

    // Shows the box modally and returns IDOK, IDYES, IDNO or IDCANCEL.
    int Ask();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool hasEscapeAnswer_;
};

}  // namespace qm
