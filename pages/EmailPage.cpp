#include "pages/EmailPage.h"

#include "pages/AddressTipsDialog.h"
#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"

namespace qm {

namespace {
constexpr int IDC_INCLUDE_EMAIL = 1007;
constexpr int IDC_SAMPLES = 1016;
constexpr int IDC_EMAIL_ADDRESS = 1017;
}  // namespace

EmailPage::EmailPage(Platform& platform) : WizardPage(platform, IDD_EMAIL) {}

bool EmailPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<EmailPage> kHandlers[] = {
        {IDC_SAMPLES, &EmailPage::OnSamples},
        {IDC_PREVIOUS, &EmailPage::OnPrevious},
        {IDC_NEXT, &EmailPage::OnNext},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void EmailPage::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_EMAIL_ADDRESS, emailAddress);
    exchange.Check(IDC_INCLUDE_EMAIL, includeEmail);
}

// The tips only inform: nothing typed on the page is taken or changed.
void EmailPage::OnSamples() {
    AddressTipsDialog tips(platform(), *this);
    tips.DoModal();
}

}  // namespace qm
