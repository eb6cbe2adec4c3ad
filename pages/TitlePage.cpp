/*
 * Binds the headings and their two layout boxes to the title answers. On each showing the base
 * class prepares the page first, then the two layout answers are set again and shown.
 */
#include "pages/TitlePage.h"

#include "resources/ResourceIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/DataExchange.h"

namespace qm {

using namespace ids::title;

TitlePage::TitlePage(Platform& platform, TitleAnswers& answers)
    : WizardPage(platform, IDD_TITLE), answers_(answers) {}

bool TitlePage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<TitlePage> kHandlers[] = {
        {IDC_PREVIOUS, &TitlePage::OnPrevious},
        {IDC_NEXT, &TitlePage::OnNext},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void TitlePage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_CENTER_HEADINGS, answers_.centerHeadings);
    exchange.Check(IDC_HORIZONTAL_LINE, answers_.horizontalLine);
    exchange.Text(IDC_SUBHEADING, answers_.subheading);
    exchange.Text(IDC_TITLE, answers_.title);
}

// Both layout boxes start ticked on every showing, whatever was chosen last time.
bool TitlePage::OnInitDialog() {
    WizardPage::OnInitDialog();
    answers_.horizontalLine = true;
    answers_.centerHeadings = true;
    // The base class has filled the controls by now, so the new values need a second push. The
    // title and subheading are merely written again unchanged.
    UpdateData(Exchange::ToControls);
    return true;
}

}  // namespace qm
