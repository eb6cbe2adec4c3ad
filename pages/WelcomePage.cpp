#include "pages/WelcomePage.h"

#include "resources/ResourceIds.h"
#include "resources/ids/WelcomeIds.h"

namespace qm {

using namespace ids::welcome;

WelcomePage::WelcomePage(Platform& platform) : WizardPage(platform, IDD_WELCOME) {}

bool WelcomePage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<WelcomePage> kHandlers[] = {
        {IDC_BEGIN, &WelcomePage::OnBegin},
    };
    return Dispatch(kHandlers, controlId, notification);
}

// The welcome page has nothing to take: it only moves on.
void WelcomePage::OnBegin() { EndDialog(PAGE_NEXT); }

}  // namespace qm
