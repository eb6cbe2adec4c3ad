#pragma once

namespace qm {

class Dialog;
class DialogWindow;

// A dialog on screen, for as long as this lives: attaches the dialog to its window, runs the
// dialog's initialisation and gives the default focus where the dialog asks for it; detaches
// the dialog again when it goes, however its modal loop ended.
class ShownDialog {
public:
    ShownDialog(Dialog& dialog, DialogWindow& window);
    ~ShownDialog();
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

private:
    Dialog& dialog_;
};

}  // namespace qm
