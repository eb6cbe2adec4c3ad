#pragma once

#include "shell/Ui.h"

#include <QMessageBox>

#include <exception>
#include <string>
#include <string_view>

namespace qm {

// What a box throws in place of waiting for an answer that cannot come: on the offscreen platform
// nobody sees it, and where QUILLMAKER_UNATTENDED is set (the tests set it for the programs they
// start) nothing in the process answers it either. It says what the box would have said.
class UnansweredBox final : public std::exception {
public:
    UnansweredBox(std::string_view caption, std::string_view text);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A message box with the buttons' classic keyboard: Escape and Close answer Cancel on a
// Yes/No/Cancel box and OK on an OK box; a Yes/No box has no such answer, so there Escape and
// Close do nothing and the Close button is disabled.
class MessageBoxWindow final : public QMessageBox {
public:
    MessageBoxWindow(std::string_view text, std::string_view caption, BoxIcon icon,
                     BoxButtons buttons);

    // Shows the box modally and returns IDOK, IDYES, IDNO or IDCANCEL; throws UnansweredBox where
    // nobody can answer it.
    int Ask();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool hasEscapeAnswer_;
};

}  // namespace qm
