#pragma once

#include "pages/WizardPage.h"

namespace qm {

// The introduction: what the program does. No answers.
class IntroPage final : public WizardPage {
public:
    explicit IntroPage(Platform& platform);

protected:
    bool OnCommand(int controlId, Notification notification) override;

private:
    void OnNextPage();
    void OnPreviousPage();
};

}  // namespace qm
