/*
 * Ties three location strings to the controls of a dialog that centres itself on opening; the
 * caller fills the strings before DoModal.
 */
#include "wizard/SummaryDialog.h"

#include "resources/ResourceIds.h"
#include "resources/ids/SummaryIds.h"
#include "shell/DataExchange.h"

namespace qm {

using namespace ids::summary;

SummaryDialog::SummaryDialog(Platform& platform) : Dialog(platform, IDD_SUMMARY) {}

void SummaryDialog::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_PICTURE_LOCATION, pictureLocation);
    exchange.Text(IDC_HTML_LOCATION, htmlLocation);
    exchange.Text(IDC_BACKGROUND_LOCATION, backgroundLocation);
}

bool SummaryDialog::OnInitDialog() {
    // The base class sets up before the window is moved.
    Dialog::OnInitDialog();
    CenterWindow();
    return true;
}

}  // namespace qm
