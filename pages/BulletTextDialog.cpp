/*
 * Collects one text and lets the user confirm it only while it is not empty. Each change
 * notification from the edit copies the control into bulletText and then sets the state of OK from
 * it. The caller reads bulletText after the dialog closes with IDOK.
 */
#include "pages/BulletTextDialog.h"

#include "resources/ResourceIds.h"
#include "resources/ids/BulletTextIds.h"
#include "shell/DataExchange.h"
#include "shell/DialogWindow.h"

namespace qm {

using namespace ids::bullet_text;

BulletTextDialog::BulletTextDialog(Platform& platform, const Dialog& owner)
    : Dialog(platform, IDD_BULLET_TEXT, &owner) {}

bool BulletTextDialog::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<BulletTextDialog> kHandlers[] = {
        {IDC_BULLET_TEXT, &BulletTextDialog::OnTextChanged, Notification::Changed},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void BulletTextDialog::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_BULLET_TEXT, bulletText);
}

// The dialog opens empty, so OK starts disabled: an item is never empty.
bool BulletTextDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    window().Enable(IDOK, false);
    CenterWindow();
    return true;
}

void BulletTextDialog::OnTextChanged() {
    // The transfer must come first, since the test below looks at the field and would otherwise
    // judge the previous text.
    UpdateData(Exchange::ToFields);
    window().Enable(IDOK, !bulletText.empty());
}

}  // namespace qm
