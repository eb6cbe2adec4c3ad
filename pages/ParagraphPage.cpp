#include "pages/ParagraphPage.h"

#include "pages/TextImport.h"
#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"
#include "shell/Os.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

namespace {
constexpr int IDC_PARAGRAPH_TEXT = 1001;
constexpr int IDC_IMPORT = 1005;
constexpr int IDC_INCLUDE_PARAGRAPH = 1007;
}  // namespace

ParagraphPage::ParagraphPage(Platform& platform) : WizardPage(platform, IDD_PARAGRAPH) {}

bool ParagraphPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<ParagraphPage> kHandlers[] = {
        {IDC_PREVIOUS, &ParagraphPage::OnPrevious},
        {IDC_NEXT, &ParagraphPage::OnNext},
        {IDC_IMPORT, &ParagraphPage::OnImport},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void ParagraphPage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_INCLUDE_PARAGRAPH, includeParagraph);
    exchange.Text(IDC_PARAGRAPH_TEXT, paragraphText);
}

// A file that cannot be read ends the command here (FileError); the page is left as it was.
void ParagraphPage::OnImport() {
    const std::optional<std::string> path = ChooseFileToOpen("*.TXT", IDS_TEXT_FILTER);
    if (!path) return;
    std::string text = ImportTextFile(platform().os, *path);
    if (text.empty()) return;
    paragraphText = std::move(text);
    includeParagraph = 1;
    UpdateData(Exchange::ToControls);
}

}  // namespace qm
