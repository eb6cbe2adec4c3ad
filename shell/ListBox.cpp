#include "shell/ListBox.h"

#include "shell/DialogWindow.h"

#include <stdexcept>

namespace qm {

void ListBox::Attach(DialogWindow& window, int controlId) {
    window_ = &window;
    controlId_ = controlId;
}

void ListBox::Detach() {
    window_ = nullptr;
    controlId_ = -1;
}

DialogWindow& ListBox::Window() const {
    if (window_ == nullptr)
        throw std::logic_error("a list box is used while its dialog is not shown");
    return *window_;
}

int ListBox::AddString(std::string_view text) { return InsertString(-1, text); }

int ListBox::InsertString(int index, std::string_view text) {
    return Window().ListInsert(controlId_, index, text);
}

void ListBox::DeleteString(int index) { Window().ListDelete(controlId_, index); }

int ListBox::GetCount() const { return Window().ListCount(controlId_); }

std::string ListBox::GetText(int index) const { return Window().ListText(controlId_, index); }

int ListBox::GetCurSel() const { return Window().ListSelection(controlId_); }

void ListBox::SetCurSel(int index) { Window().ListSelect(controlId_, index); }

}  // namespace qm
