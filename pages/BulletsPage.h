#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"
#include "shell/ListBox.h"

namespace qm {

// An optional list title and an ordered list of bullet items, entered one at a time. While the
// page is on screen the items live in list box 1021 and the answers' `bulletItems` is empty.
class BulletsPage final : public WizardPage {
public:
    BulletsPage(Platform& platform, BulletAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    // The arrow buttons loaded, the focus on the title, the items moved into the list.
    bool PrepareControls() override;

private:
    void OnInsert();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnNextPage();
    void OnPreviousPage();

    // Moves the selected item from index `from` to `to` and keeps it selected.
    void MoveItem(int from, int to);
    // Takes the list box's items back into `bulletItems`, in list order.
    void SaveList();

    ListBox bulletList_;
    PictureButton upButton_;
    PictureButton downButton_;
    BulletAnswers& answers_;
};

}  // namespace qm
