#pragma once

#include "pages/WizardPage.h"

#include <cstdint>
#include <string>

namespace qm {

// Whether the page carries a mailto: link, and its address; Samples shows the address tips.
class EmailPage final : public WizardPage {
public:
    explicit EmailPage(Platform& platform);

    std::string emailAddress;       // edit 1017
    std::int16_t includeEmail = 0;  // check box 1007

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnSamples();
};

}  // namespace qm
