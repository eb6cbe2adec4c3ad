#include "shell/PictureButton.h"

#include "shell/DialogWindow.h"

namespace qm {

void PictureButton::AutoLoad(DialogWindow& window, int controlId) {
    window.LoadPictureButton(controlId);
}

}  // namespace qm
