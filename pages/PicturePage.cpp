#include "pages/PicturePage.h"

#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"
#include "shell/DialogWindow.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

namespace {
constexpr int IDC_CENTER_PICTURE = 1003;
constexpr int IDC_LOCATE = 1006;
constexpr int IDC_INCLUDE_PICTURE = 1007;
constexpr int IDC_PICTURE_PATH = 1008;
}  // namespace

PicturePage::PicturePage(Platform& platform) : WizardPage(platform, IDD_PICTURE) {}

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
    exchange.Text(IDC_PICTURE_PATH, picturePath);
    exchange.Check(IDC_INCLUDE_PICTURE, includePicture);
    exchange.Check(IDC_CENTER_PICTURE, centerPicture);
}

// The location can be given only while the picture is included. Only this click applies the
// rule: a fresh showing has both location controls enabled.
void PicturePage::OnIncludePicture() {
    UpdateData(Exchange::ToFields);
    const bool included = includePicture == 1;
    window().Enable(IDC_PICTURE_PATH, included);
    window().Enable(IDC_LOCATE, included);
}

void PicturePage::OnLocate() {
    UpdateData(Exchange::ToFields);
    if (std::optional<std::string> path = ChooseFileToOpen("*.GIF", IDS_GIF_FILTER)) {
        picturePath = std::move(*path);
        includePicture = 1;
        UpdateData(Exchange::ToControls);
    }
}

void PicturePage::OnNextPage() {
    UpdateData(Exchange::ToFields);
    if (includePicture != 0 && picturePath.empty() && !ConfirmEmptyImageName()) return;
    EndDialog(PAGE_NEXT);
}

}  // namespace qm
