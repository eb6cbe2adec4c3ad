#pragma once

#include "pages/PageResult.h"
#include "shell/Dialog.h"
#include "shell/PictureButton.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The frame that every page shares: the picture panel down the left (control 1000), and the
// Next, Previous and Cancel buttons. A page is shown with no owner window.
class WizardPage : public Dialog {
public:
    WizardPage(Platform& platform, int templateId);

protected:
    // Fields into controls, picture panel bound, the page's own steps (PrepareControls), page
    // centred.
    bool OnInitDialog() override;
    // A page's own steps of showing it, after the frame's and before it is centred. Returns
    // whether the focus is still to be put on the first control; false when the page put it.
    virtual bool PrepareControls() { return true; }

    // Takes the controls' values into the fields and ends the page with `resultCode`; a refused
    // entry keeps the page open.
    void LeaveWith(int resultCode);
    void OnNext() { LeaveWith(PAGE_NEXT); }
    void OnPrevious() { LeaveWith(PAGE_PREVIOUS); }

    // The open-file dialog, owned by this page: the chosen full path, or nothing on Cancel.
    std::optional<std::string> ChooseFileToOpen(std::string_view defaultExtension,
                                                int filterStringId);
    // Asks whether to go on although an image is wanted and none is named; true on Yes.
    bool ConfirmEmptyImageName();

    PictureButton picturePanel;

private:
    // Binds the picture panel to control 1000.
    void LoadPicturePanel();
};

}  // namespace qm
