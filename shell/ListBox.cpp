#include "shell/ListBox.h"

#include "shell/DialogWindow.h"

namespace qm {

void ListBox::Attach(DialogWindow& window, int controlId) {
    window_ = &window;
    controlId_ = controlId;
}

int ListBox::AddString(std::string_view text) { return InsertString(-1, text); }

int ListBox::InsertString(int index, std::string_view text) {
    return window_->ListInsert(controlId_, index, text);
}

void ListBox::DeleteString(int index) { window_->ListDelete(controlId_, index); }

int ListBox::GetCount() const { return window_->ListCount(controlId_); }

std::string ListBox::GetText(int index) const { return window_->ListText(controlId_, index); }

int ListBox::GetCurSel() const { return window_->ListSelection(controlId_); }

void ListBox::SetCurSel(int index) { window_->ListSelect(controlId_, index); }

}  // namespace qm
