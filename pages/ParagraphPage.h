#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// A paragraph of free text, typed or imported from a text file.
class ParagraphPage final : public WizardPage {
public:
    ParagraphPage(Platform& platform, ParagraphAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnImport();

    ParagraphAnswers& answers_;
};

}  // namespace qm
