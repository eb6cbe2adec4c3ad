#include "wizard/SummaryDialog.h"

#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"

namespace qm {

namespace {
constexpr int IDC_HTML_LOCATION = 1014;
constexpr int IDC_PICTURE_LOCATION = 1015;
constexpr int IDC_BACKGROUND_LOCATION = 1016;
}  // namespace

SummaryDialog::SummaryDialog(Platform& platform) : Dialog(platform, IDD_SUMMARY) {}

void SummaryDialog::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_PICTURE_LOCATION, pictureLocation);
    exchange.Text(IDC_HTML_LOCATION, htmlLocation);
    exchange.Text(IDC_BACKGROUND_LOCATION, backgroundLocation);
}

bool SummaryDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    CenterWindow();
    return true;
}

}  // namespace qm
