#include "pages/BackgroundPage.h"

#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"
#include "shell/Ui.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

namespace {
constexpr int IDC_SELECT_COLOR = 1005;
constexpr int IDC_LOCATE = 1006;
constexpr int IDC_IMAGE = 1008;
constexpr int IDC_RED = 1031;
constexpr int IDC_GREEN = 1033;
constexpr int IDC_BLUE = 1034;
constexpr int IDC_DEFAULT_BACKGROUND = 1036;  // first button of the background radio group

constexpr NumberRange kComponentRange{0, 255};
constexpr std::uint16_t kWhite = 255;
}  // namespace

BackgroundPage::BackgroundPage(Platform& platform) : WizardPage(platform, IDD_BACKGROUND) {}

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
    exchange.Number(IDC_GREEN, green, kComponentRange);
    exchange.Number(IDC_BLUE, blue, kComponentRange);
    exchange.Number(IDC_RED, red, kComponentRange);
    exchange.Radio(IDC_DEFAULT_BACKGROUND, backgroundMode);
    exchange.Text(IDC_IMAGE, backgroundImage);
}

// Every showing starts from the default background and white; the image name is kept.
bool BackgroundPage::OnInitDialog() {
    WizardPage::OnInitDialog();
    backgroundMode = BackgroundMode::Default;
    red = kWhite;
    green = kWhite;
    blue = kWhite;
    UpdateData(Exchange::ToControls);
    return true;
}

void BackgroundPage::OnLocate() {
    if (!UpdateData(Exchange::ToFields)) return;
    if (std::optional<std::string> path = ChooseFileToOpen("*.GIF", IDS_GIF_FILTER)) {
        backgroundImage = std::move(*path);
        UpdateData(Exchange::ToControls);
    }
}

// Picking a colour fills the three numbers but leaves the background choice alone.
void BackgroundPage::OnSelectColor() {
    if (!UpdateData(Exchange::ToFields)) return;
    if (const std::optional<Rgb> color = platform().ui.ChooseColor()) {
        red = color->red;
        green = color->green;
        blue = color->blue;
    }
    UpdateData(Exchange::ToControls);
}

void BackgroundPage::OnNextPage() {
    if (!UpdateData(Exchange::ToFields)) return;
    if (backgroundMode == BackgroundMode::Image && backgroundImage.empty() &&
        !ConfirmEmptyImageName()) {
        return;
    }
    EndDialog(PAGE_NEXT);
}

}  // namespace qm
