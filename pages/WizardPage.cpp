/*
 * Runs the common steps of showing and leaving a page, and asks the questions that several pages
 * share. A derived page adds its own steps through PrepareControls and its own fields through the
 * data exchange.
 */
#include "pages/WizardPage.h"

#include "resources/ResourceIds.h"
#include "shell/Strings.h"
#include "shell/Ui.h"

namespace qm {

WizardPage::WizardPage(Platform& platform, int templateId) : Dialog(platform, templateId) {}

bool WizardPage::OnInitDialog() {
    Dialog::OnInitDialog();
    LoadPicturePanel();
    // Runs after the base class has filled the controls, so a page can build on their contents.
    const bool focusLeftToTheDialog = PrepareControls();
    CenterWindow();
    return focusLeftToTheDialog;
}

void WizardPage::LeaveWith(int resultCode) {
    if (UpdateData(Exchange::ToFields)) EndDialog(resultCode);
}

void WizardPage::LoadPicturePanel() { picturePanel.AutoLoad(window(), IDC_PICTURE_PANEL); }

std::optional<std::string> WizardPage::ChooseFileToOpen(std::string_view defaultExtension,
                                                        int filterStringId) {
    return platform().ui.ChooseFile(
        FileDialogRequest{FileDialogMode::Open, std::string(defaultExtension), "",
                          kHideReadOnly | kOverwritePrompt, LoadString(filterStringId), this});
}

// No and Cancel give the same false, so callers cannot tell them apart.
bool WizardPage::ConfirmEmptyImageName() {
    return platform().ui.MessageBox(LoadString(IDS_NO_IMAGE_NAME),
                                    LoadString(IDS_NO_IMAGE_NAME_CAPTION), BoxIcon::Question,
                                    BoxButtons::YesNoCancel) == IDYES;
}

}  // namespace qm
