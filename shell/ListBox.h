#pragma once

#include <string>
#include <string_view>

namespace qm {

class DialogWindow;

// A list-box object bound to a control of a dialog that is on screen (DataExchange::Bind), and
// let go by the dialog when its window goes. Indexes count from 0; -1 means the end of the list
// or no selection. Using it while it is bound to no window is a fault of the program: it throws
// std::logic_error.
class ListBox {
public:
    void Attach(DialogWindow& window, int controlId);
    void Detach();

    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    void DeleteString(int index);
    int GetCount() const;
    std::string GetText(int index) const;
    int GetCurSel() const;
    void SetCurSel(int index);

private:
    DialogWindow& Window() const;

    DialogWindow* window_ = nullptr;
    int controlId_ = -1;
};

}  // namespace qm
