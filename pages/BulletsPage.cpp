#include "pages/BulletsPage.h"

#include "pages/BulletTextDialog.h"
#include "resources/ResourceIds.h"
#include "shell/DataExchange.h"
#include "shell/DialogWindow.h"

namespace qm {

namespace {
constexpr int IDC_BULLET_LIST = 1021;
constexpr int IDC_INSERT = 1022;
constexpr int IDC_DELETE = 1023;
constexpr int IDC_UP = 1024;
constexpr int IDC_DOWN = 1025;
constexpr int IDC_LIST_TITLE = 1026;

constexpr int kNoSelection = -1;
constexpr int kEndOfList = -1;
}  // namespace

BulletsPage::BulletsPage(Platform& platform) : WizardPage(platform, IDD_BULLETS) {}

bool BulletsPage::OnCommand(int controlId, Notification notification) {
    static constexpr CommandHandler<BulletsPage> kHandlers[] = {
        {IDC_INSERT, &BulletsPage::OnInsert},
        {IDC_DELETE, &BulletsPage::OnDelete},
        {IDC_UP, &BulletsPage::OnMoveUp},
        {IDC_DOWN, &BulletsPage::OnMoveDown},
        {IDC_PREVIOUS, &BulletsPage::OnPreviousPage},
        {IDC_NEXT, &BulletsPage::OnNextPage},
    };
    return Dispatch(kHandlers, controlId, notification);
}

void BulletsPage::DoDataExchange(DataExchange& exchange) {
    exchange.Bind(IDC_BULLET_LIST, bulletList);
    exchange.Text(IDC_LIST_TITLE, listTitle);
}

// While the page is on screen its items live in the list box.
bool BulletsPage::PrepareControls() {
    upButton.AutoLoad(window(), IDC_UP);
    downButton.AutoLoad(window(), IDC_DOWN);
    window().SetFocus(IDC_LIST_TITLE);
    for (const std::string& item : bulletItems) bulletList.InsertString(kEndOfList, item);
    bulletItems.clear();
    return false;
}

// A new item goes right after the selected one, or at the end when nothing is selected.
void BulletsPage::OnInsert() {
    BulletTextDialog dialog(platform(), *this);
    if (dialog.DoModal() != IDOK) return;
    if (bulletList.GetCount() == 0) {
        bulletList.AddString(dialog.bulletText);
        return;
    }
    const int selected = bulletList.GetCurSel();
    bulletList.InsertString(selected == kNoSelection ? kEndOfList : selected + 1,
                            dialog.bulletText);
}

void BulletsPage::OnDelete() {
    const int selected = bulletList.GetCurSel();
    if (selected != kNoSelection) bulletList.DeleteString(selected);
}

void BulletsPage::OnMoveUp() {
    const int selected = bulletList.GetCurSel();
    if (selected == kNoSelection || selected == 0) return;
    MoveItem(selected, selected - 1);
}

void BulletsPage::OnMoveDown() {
    const int selected = bulletList.GetCurSel();
    if (selected == kNoSelection || bulletList.GetCount() - selected == 1) return;
    MoveItem(selected, selected + 1);
}

void BulletsPage::MoveItem(int from, int to) {
    const std::string text = bulletList.GetText(from);
    bulletList.DeleteString(from);
    bulletList.InsertString(to, text);
    bulletList.SetCurSel(to);
}

void BulletsPage::OnNextPage() {
    SaveList();
    LeaveWith(PAGE_NEXT);
}

void BulletsPage::OnPreviousPage() {
    SaveList();
    LeaveWith(PAGE_PREVIOUS);
}

void BulletsPage::SaveList() {
    bulletItems.clear();
    const int count = bulletList.GetCount();
    for (int index = 0; index < count; ++index) bulletItems.push_back(bulletList.GetText(index));
}

}  // namespace qm
