#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// The page title, an optional subheading, and whether the headings are centred and followed by
// a horizontal line. Both check boxes are ticked again every time the page is shown.
class TitlePage final : public WizardPage {
public:
    TitlePage(Platform& platform, TitleAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    TitleAnswers& answers_;
};

}  // namespace qm
