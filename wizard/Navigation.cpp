/*
 * Steps through the wizard by adding to a WizardStep value, so the enum's order is the page order.
 */
#include "wizard/Navigation.h"

#include "pages/PageResult.h"
#include "resources/ResourceIds.h"

namespace qm {

namespace {
WizardStep Offset(WizardStep step, int by) {
    return static_cast<WizardStep>(static_cast<int>(step) + by);
}
}  // namespace

WizardStep NextStep(WizardStep page, int resultCode) {
    // Welcome is 0: a step back would give -1, which is no enumerator.
    if (page == WizardStep::Welcome) {
        return resultCode == PAGE_NEXT ? WizardStep::Intro : WizardStep::End;
    }
    if (resultCode == IDCANCEL) return WizardStep::End;
    if (resultCode == PAGE_PREVIOUS) return Offset(page, -1);
    return Offset(page, +1);
}

}  // namespace qm
