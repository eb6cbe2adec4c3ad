#pragma once

#include "pages/WizardPage.h"

#include <string>

namespace qm {

// The last page: the name of the HTML file to write. Done refuses an empty name and completes a
// name that is not a full path with the current directory once the user agrees.
class CompletePage final : public WizardPage {
public:
    explicit CompletePage(Platform& platform);

    std::string outputFile;  // edit 1001

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnSelect();
    void OnDone();
    void OnPreviousPage();
};

}  // namespace qm
