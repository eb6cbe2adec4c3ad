/*
 * Keeps the picture answers in step with the page as the user ticks the box, locates a file or
 * moves on. These handlers read the controls into the answers first, then decide on the answers.
 */
#include "pages/PicturePage.h"

#include "resources/ResourceIds.h"
#include "resources/ids/PictureIds.h"
#include "shell/DataExchange.h"
#include "shell/DialogWindow.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

using namespace ids::picture;

PicturePage::PicturePage(Platform& platform, PictureAnswers& answers)
    : WizardPage(platform, IDD_PICTURE), answers_(answers) {}

bool PicturePage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<PicturePage> kHandlers[] = {
        {IDC_PREVIOUS, &PicturePage::OnPrevious},
        {IDC_NEXT, &PicturePage::OnNextPage},
        {IDC_LOCATE, &PicturePage::OnLocate},
        {IDC_INCLUDE_PICTURE, &PicturePage::OnIncludePicture},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void PicturePage::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_PICTURE_PATH, answers_.picturePath);
    exchange.Check(IDC_INCLUDE_PICTURE, answers_.includePicture);
    exchange.Check(IDC_CENTER_PICTURE, answers_.centerPicture);
}

// The location can be given only while the picture is included. Only this click applies the
// rule: a fresh showing has both location controls enabled.
void PicturePage::OnIncludePicture() {
    // The box has already toggled itself, so this reads its new state.
    UpdateData(Exchange::ToFields);
    window().Enable(IDC_PICTURE_PATH, answers_.includePicture);
    window().Enable(IDC_LOCATE, answers_.includePicture);
}

void PicturePage::OnLocate() {
    // Takes the centring box as it now stands; otherwise the push below would put back its earlier
    // value.
    UpdateData(Exchange::ToFields);
    if (std::optional<std::string> path = ChooseFileToOpen("*.GIF", IDS_GIF_FILTER)) {
        answers_.picturePath = std::move(*path);
        answers_.includePicture = true;
        UpdateData(Exchange::ToControls);
    }
}

void PicturePage::OnNextPage() {
    UpdateData(Exchange::ToFields);
    // An empty path matters only while the picture is included. No and Cancel both keep the page
    // open for a correction.
    if (answers_.includePicture && answers_.picturePath.empty() && !ConfirmEmptyImageName()) {
        return;
    }
    EndDialog(PAGE_NEXT);
}

}  // namespace qm
