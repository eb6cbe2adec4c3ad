/*
 * Centres the dialog over its base set-up: the base class initialises it first, and only then is
 * it moved.
 */
#include "pages/AddressTipsDialog.h"

#include "resources/ResourceIds.h"

namespace qm {

AddressTipsDialog::AddressTipsDialog(Platform& platform, const Dialog& owner)
    : Dialog(platform, IDD_ADDRESS_TIPS, &owner) {}

bool AddressTipsDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    CenterWindow();
    return true;
}

}  // namespace qm
