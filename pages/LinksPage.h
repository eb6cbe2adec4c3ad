#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// Up to four personal links, and whether to add the built-in favourite links.
class LinksPage final : public WizardPage {
public:
    LinksPage(Platform& platform, LinkAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    LinkAnswers& answers_;
};

}  // namespace qm
