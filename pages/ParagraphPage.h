#pragma once

#include "pages/WizardPage.h"

#include <cstdint>
#include <string>

namespace qm {

// A paragraph of free text, typed or imported from a text file.
class ParagraphPage final : public WizardPage {
public:
    explicit ParagraphPage(Platform& platform);

    std::int16_t includeParagraph = 0;  // check box 1007
    std::string paragraphText;          // multi-line edit 1001, line breaks as CR LF

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnImport();
};

}  // namespace qm
