#pragma once

#include "pages/WizardPage.h"

namespace qm {

// The first page: a large picture and "Begin >". No answers.
class WelcomePage final : public WizardPage {
public:
    explicit WelcomePage(Platform& platform);

protected:
    bool OnCommand(int controlId, Notification notification) override;

private:
    void OnBegin();
};

}  // namespace qm
