#pragma once

namespace qm {

class DialogWindow;

// An owner-drawn button that shows the bitmaps its text names: text + "U" normally, text + "D"
// when pressed. Bound to its control each time the dialog is shown.
class PictureButton {
public:
    void AutoLoad(DialogWindow& window, int controlId);
};

}  // namespace qm
