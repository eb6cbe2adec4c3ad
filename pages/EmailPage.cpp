/*
 * Connects the page's three buttons and two controls to the e-mail answers, which it holds by
 * reference and edits in place. Next and Previous take the controls' values before the page
 * closes.
 */
#include "pages/EmailPage.h"

#include "pages/AddressTipsDialog.h"
#include "resources/ResourceIds.h"
#include "resources/ids/EmailIds.h"
#include "shell/DataExchange.h"

namespace qm {

using namespace ids::email;

EmailPage::EmailPage(Platform& platform, EmailAnswers& answers)
    : WizardPage(platform, IDD_EMAIL), answers_(answers) {}

bool EmailPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<EmailPage> kHandlers[] = {
        {IDC_SAMPLES, &EmailPage::OnSamples},
        {IDC_PREVIOUS, &EmailPage::OnPrevious},
        {IDC_NEXT, &EmailPage::OnNext},
    };
    return Dispatch(kHandlers, controlId, notification);
}

// The same two lines serve both directions: the answers fill the controls on showing, and the
// controls fill the answers on leaving.
void EmailPage::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_EMAIL_ADDRESS, answers_.emailAddress);
    exchange.Check(IDC_INCLUDE_EMAIL, answers_.includeEmail);
}

// The tips only inform: nothing typed on the page is taken or changed.
void EmailPage::OnSamples() {
    AddressTipsDialog tips(platform(), *this);
    tips.DoModal();
}

}  // namespace qm
