#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// Whether the page carries a mailto: link, and its address; Samples shows the address tips.
class EmailPage final : public WizardPage {
public:
    EmailPage(Platform& platform, EmailAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnSamples();

    EmailAnswers& answers_;
};

}  // namespace qm
