#include "pages/TitlePage.h"

#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"

namespace qm {

namespace {
constexpr int IDC_SUBHEADING = 1002;
constexpr int IDC_CENTER_HEADINGS = 1004;
constexpr int IDC_TITLE = 1009;
constexpr int IDC_HORIZONTAL_LINE = 1010;
}  // namespace

TitlePage::TitlePage(Platform& platform) : WizardPage(platform, IDD_TITLE) {}

bool TitlePage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<TitlePage> kHandlers[] = {
        {IDC_PREVIOUS, &TitlePage::OnPrevious},
        {IDC_NEXT, &TitlePage::OnNext},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void TitlePage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_CENTER_HEADINGS, centerHeadings);
    exchange.Check(IDC_HORIZONTAL_LINE, horizontalLine);
    exchange.Text(IDC_SUBHEADING, subheading);
    exchange.Text(IDC_TITLE, title);
}

// Both layout boxes start ticked on every showing, whatever was chosen last time.
bool TitlePage::OnInitDialog() {
    WizardPage::OnInitDialog();
    horizontalLine = 1;
    centerHeadings = 1;
    UpdateData(Exchange::ToControls);
    return true;
}

}  // namespace qm
