#include "wizard/CompletePage.h"

#include "resources/ResourceIds.h"
#include "resources/ids/CompleteIds.h"
#include "shell/DataExchange.h"
#include "shell/Os.h"
#include "shell/PathRules.h"
#include "shell/Strings.h"
#include "shell/Ui.h"

#include <optional>
#include <string>
#include <utility>

namespace qm {

using namespace ids::complete;

namespace {

// The format with `path` in place of its "%s". Formatted at any length: a long path is shown
// whole rather than cut or overrunning a buffer.
std::string FormatWithPath(std::string format, std::string_view path) {
    const std::size_t at = format.find("%s");
    if (at != std::string::npos) format.replace(at, 2, path);
    return format;
}
}  // namespace

CompletePage::CompletePage(Platform& platform, CompleteAnswers& answers)
    : WizardPage(platform, IDD_COMPLETE), answers_(answers) {}

bool CompletePage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<CompletePage> kHandlers[] = {
        {IDC_SELECT, &CompletePage::OnSelect},
        {IDC_DONE, &CompletePage::OnDone},
        {IDC_PREVIOUS, &CompletePage::OnPreviousPage},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void CompletePage::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_OUTPUT_FILE, answers_.outputFile);
}

// The save dialog always starts from the usual name, whatever the edit holds.
void CompletePage::OnSelect() {
    const std::optional<std::string> path = platform().ui.ChooseFile(
        FileDialogRequest{FileDialogMode::Save, "*.HTM", "homepage.htm",
                          kHideReadOnly | kOverwritePrompt, LoadString(IDS_HTML_FILTER), this});
    if (!path) return;
    answers_.outputFile = *path;
    UpdateData(Exchange::ToControls);
}

// A name that is not a full path is completed with the current directory once the user agrees.
void CompletePage::OnDone() {
    UpdateData(Exchange::ToFields);
    Ui& ui = platform().ui;
    if (answers_.outputFile.empty()) {
        ui.MessageBox(LoadString(IDS_NEED_FILE_NAME), LoadString(IDS_NEED_FILE_NAME_CAPTION),
                      BoxIcon::Warning, BoxButtons::Ok);
        return;
    }
    Os& os = platform().os;
    if (os.Paths().IsFullPath(answers_.outputFile)) {
        EndDialog(PAGE_DONE);
        return;
    }
    std::string completed = os.CurrentDirectory();
    os.Paths().JoinPath(completed, answers_.outputFile);
    const std::string question = FormatWithPath(LoadString(IDS_CONFIRM_LOCATION), completed);
    if (ui.MessageBox(question, LoadString(IDS_CONFIRM_LOCATION_CAPTION), BoxIcon::Question,
                      BoxButtons::YesNo) != IDYES) {
        return;
    }
    answers_.outputFile = std::move(completed);
    EndDialog(PAGE_DONE);
}

// Leaves without taking the edit: a name typed but not confirmed is dropped.
void CompletePage::OnPreviousPage() { EndDialog(PAGE_PREVIOUS); }

}  // namespace qm
