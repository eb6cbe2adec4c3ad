#include "pages/IntroPage.h"

#include "resources/ResourceIds.h"

namespace qm {

IntroPage::IntroPage(Platform& platform) : WizardPage(platform, IDD_INTRO) {}

bool IntroPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<IntroPage> kHandlers[] = {
        {IDC_NEXT, &IntroPage::OnNextPage},
        {IDC_PREVIOUS, &IntroPage::OnPreviousPage},
    };
    return Dispatch(kHandlers, controlId, notification);
}

// The introduction holds no answers, so its buttons leave without any exchange.
void IntroPage::OnNextPage() { EndDialog(PAGE_NEXT); }

void IntroPage::OnPreviousPage() { EndDialog(PAGE_PREVIOUS); }

}  // namespace qm
