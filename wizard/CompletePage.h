#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// The last page: the name of the HTML file to write. Done refuses an empty name and completes a
// name that is not a full path with the current directory once the user agrees.
class CompletePage final : public WizardPage {
public:
    CompletePage(Platform& platform, CompleteAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnSelect();
    void OnDone();
    void OnPreviousPage();

    CompleteAnswers& answers_;
};

}  // namespace qm
