/*
 * Fills the paragraph answers either from the edit and its check box or from a chosen text file.
 * An import changes the answers first and then pushes them to the screen, while Next and Previous
 * carry values the other way.
 */
#include "pages/ParagraphPage.h"

#include "pages/TextImport.h"
#include "resources/ResourceIds.h"
#include "resources/ids/ParagraphIds.h"
#include "shell/DataExchange.h"
#include "shell/Os.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

using namespace ids::paragraph;

ParagraphPage::ParagraphPage(Platform& platform, ParagraphAnswers& answers)
    : WizardPage(platform, IDD_PARAGRAPH), answers_(answers) {}

bool ParagraphPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<ParagraphPage> kHandlers[] = {
        {IDC_PREVIOUS, &ParagraphPage::OnPrevious},
        {IDC_NEXT, &ParagraphPage::OnNext},
        {IDC_IMPORT, &ParagraphPage::OnImport},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void ParagraphPage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_INCLUDE_PARAGRAPH, answers_.includeParagraph);
    exchange.Text(IDC_PARAGRAPH_TEXT, answers_.paragraphText);
}

// A file that cannot be read ends the command here (FileError); the page is left as it was.
void ParagraphPage::OnImport() {
    const std::optional<std::string> path = ChooseFileToOpen("*.TXT", IDS_TEXT_FILTER);
    if (!path) return;
    std::string text = ImportTextFile(platform().os, *path);
    // An empty file, or one whose first byte is NUL, gives no text, so what is on the page stays.
    if (text.empty()) return;
    answers_.paragraphText = std::move(text);
    answers_.includeParagraph = true;
    // Both bound fields were just set, so this push cannot bring back an outdated value.
    UpdateData(Exchange::ToControls);
}

}  // namespace qm
