/*
 * Lets the user pick a page background and keeps the choice directly in the shared
 * BackgroundAnswers, with no copy of its own. DoDataExchange ties the controls to those answers in
 * both directions. The button handlers first pull the controls into the answers and stop if that
 * fails, then change the answers or leave the page. A handler that changes an answer must push it
 * back to the controls to make it visible.
 */
#include "pages/BackgroundPage.h"

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "shell/DataExchange.h"
#include "shell/Ui.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

using namespace ids::background;

namespace {
// Both ends count, so 0 and 255 are accepted for a colour component.
constexpr NumberRange kComponentRange{0, 255};
constexpr std::uint16_t kWhite = 255;
}  // namespace

BackgroundPage::BackgroundPage(Platform& platform, BackgroundAnswers& answers)
    : WizardPage(platform, IDD_BACKGROUND), answers_(answers) {}

bool BackgroundPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<BackgroundPage> kHandlers[] = {
        {IDC_LOCATE, &BackgroundPage::OnLocate},
        {IDC_SELECT_COLOR, &BackgroundPage::OnSelectColor},
        {IDC_NEXT, &BackgroundPage::OnNextPage},
        {IDC_PREVIOUS, &BackgroundPage::OnPrevious},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void BackgroundPage::DoDataExchange(DataExchange& exchange) {
    exchange.Number(IDC_GREEN, answers_.green, kComponentRange);
    exchange.Number(IDC_BLUE, answers_.blue, kComponentRange);
    exchange.Number(IDC_RED, answers_.red, kComponentRange);
    // The group is named by its first button and yields an index: the third button gives 2, which
    // is BackgroundMode::RgbColor.
    exchange.Radio(IDC_DEFAULT_BACKGROUND, answers_.backgroundMode);
    exchange.Text(IDC_IMAGE, answers_.backgroundImage);
}

// Every showing starts from the default background and white; the image name is kept.
bool BackgroundPage::OnInitDialog() {
    WizardPage::OnInitDialog();
    answers_.backgroundMode = BackgroundMode::Default;
    answers_.red = kWhite;
    answers_.green = kWhite;
    answers_.blue = kWhite;
    // The assignments above change only the answers; this transfer shows them in the controls.
    UpdateData(Exchange::ToControls);
    return true;
}

void BackgroundPage::OnLocate() {
    // Reading the controls first keeps unsaved edits, which the transfer back below would
    // otherwise overwrite with older answers.
    if (!UpdateData(Exchange::ToFields)) return;
    if (std::optional<std::string> path = ChooseFileToOpen("*.GIF", IDS_GIF_FILTER)) {
        answers_.backgroundImage = std::move(*path);
        UpdateData(Exchange::ToControls);
    }
}

// Picking a colour fills the three numbers but leaves the background choice alone.
void BackgroundPage::OnSelectColor() {
    if (!UpdateData(Exchange::ToFields)) return;
    if (const std::optional<Rgb> color = platform().ui.ChooseColor()) {
        answers_.red = color->red;
        answers_.green = color->green;
        answers_.blue = color->blue;
    }
    UpdateData(Exchange::ToControls);
}

void BackgroundPage::OnNextPage() {
    if (!UpdateData(Exchange::ToFields)) return;
    // The order of the tests matters: the user is asked only when the image mode is chosen and its
    // name is empty. Refusing keeps the page open.
    if (answers_.backgroundMode == BackgroundMode::Image && answers_.backgroundImage.empty() &&
        !ConfirmEmptyImageName()) {
        return;
    }
    EndDialog(PAGE_NEXT);
}

}  // namespace qm
