#pragma once

#include "pages/WizardPage.h"

#include <cstdint>
#include <string>

namespace qm {

// The page title, an optional subheading, and whether the headings are centred and followed by
// a horizontal line. Both check boxes are ticked again every time the page is shown.
class TitlePage final : public WizardPage {
public:
    explicit TitlePage(Platform& platform);

    std::int16_t centerHeadings = 0;  // check box 1004
    std::int16_t horizontalLine = 0;  // check box 1010
    std::string subheading;           // edit 1002
    std::string title;                // edit 1009

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
};

}  // namespace qm
