#pragma once

#include "pages/WizardPage.h"

#include <cstdint>
#include <string>

namespace qm {

// Up to four personal links, and whether to add the built-in favourite links.
class LinksPage final : public WizardPage {
public:
    explicit LinksPage(Platform& platform);

    std::int16_t includeFavorites = 0;  // check box 1013
    std::string linkTitle1;             // edits 1001 to 1008: title, then URL of each link
    std::string linkUrl1;
    std::string linkTitle2;
    std::string linkUrl2;
    std::string linkTitle3;
    std::string linkUrl3;
    std::string linkTitle4;
    std::string linkUrl4;

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
};

}  // namespace qm
