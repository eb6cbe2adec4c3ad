#pragma once

namespace qm {

// Where the wizard stands: one of the ten pages in the order they are shown, the completion
// after Done, or the end.
enum class WizardStep {
    Welcome,
    Intro,
    Title,
    Background,
    Picture,
    Paragraph,
    Bullets,
    Links,
    Email,
    Complete,
    Completion,
    End,
};

// The step after a page closed with `resultCode`: back on Previous, the end on Cancel, forward
// on anything else. The welcome page goes forward only on Next.
WizardStep NextStep(WizardStep page, int resultCode);

}  // namespace qm
