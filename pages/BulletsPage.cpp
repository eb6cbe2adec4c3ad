/*
 * Edits a titled list of bullet items whose working copy is the list box, not the answers.
 * PrepareControls moves the items out of the answers into the list box, the buttons change them
 * there, and SaveList copies them back before either way out. The title takes a separate path,
 * through DoDataExchange.
 */
#include "pages/BulletsPage.h"

#include "pages/BulletTextDialog.h"
#include "resources/ResourceIds.h"
#include "resources/ids/BulletsIds.h"
#include "shell/DataExchange.h"
#include "shell/DialogWindow.h"

namespace qm {

using namespace ids::bullets;

namespace {
constexpr int kNoSelection = -1;
// The same value as kNoSelection with another meaning: as an insert position it appends.
constexpr int kEndOfList = -1;
}  // namespace

BulletsPage::BulletsPage(Platform& platform, BulletAnswers& answers)
    : WizardPage(platform, IDD_BULLETS), answers_(answers) {}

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
    exchange.Bind(IDC_BULLET_LIST, bulletList_);
    exchange.Text(IDC_LIST_TITLE, answers_.listTitle);
}

// While the page is on screen its items live in the list box.
bool BulletsPage::PrepareControls() {
    upButton_.AutoLoad(window(), IDC_UP);
    downButton_.AutoLoad(window(), IDC_DOWN);
    window().SetFocus(IDC_LIST_TITLE);
    for (const std::string& item : answers_.bulletItems) bulletList_.InsertString(kEndOfList, item);
    // The answers stay empty from here until SaveList, so a new way of leaving the page must call
    // it or the items are lost.
    answers_.bulletItems.clear();
    return false;
}

// A new item goes right after the selected one, or at the end when nothing is selected.
void BulletsPage::OnInsert() {
    BulletTextDialog dialog(platform(), *this);
    if (dialog.DoModal() != IDOK) return;
    if (bulletList_.GetCount() == 0) {
        bulletList_.AddString(dialog.bulletText);
        return;
    }
    const int selected = bulletList_.GetCurSel();
    // No selection needs its own case: -1 + 1 would be 0 and put the item at the top. With item 2
    // selected, the new one goes to index 3.
    bulletList_.InsertString(selected == kNoSelection ? kEndOfList : selected + 1,
                             dialog.bulletText);
}

void BulletsPage::OnDelete() {
    const int selected = bulletList_.GetCurSel();
    if (selected != kNoSelection) bulletList_.DeleteString(selected);
}

void BulletsPage::OnMoveUp() {
    const int selected = bulletList_.GetCurSel();
    if (selected == kNoSelection || selected == 0) return;
    MoveItem(selected, selected - 1);
}

void BulletsPage::OnMoveDown() {
    const int selected = bulletList_.GetCurSel();
    // The last item cannot move down: with three items and index 2 selected, 3 - 2 is 1.
    if (selected == kNoSelection || bulletList_.GetCount() - selected == 1) return;
    MoveItem(selected, selected + 1);
}

// The text is fetched before the deletion, and the target index counts in the shortened list.
// Moving index 0 to 1 in A, B, C leaves B, C and then gives B, A, C. Selecting the new place lets
// repeated clicks carry the same item on.
void BulletsPage::MoveItem(int from, int to) {
    const std::string text = bulletList_.GetText(from);
    bulletList_.DeleteString(from);
    bulletList_.InsertString(to, text);
    bulletList_.SetCurSel(to);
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
    // Clearing first makes the list box the only source, so saving twice does not double the
    // items.
    answers_.bulletItems.clear();
    const int count = bulletList_.GetCount();
    answers_.bulletItems.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        answers_.bulletItems.push_back(bulletList_.GetText(index));
}

}  // namespace qm
