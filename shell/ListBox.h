#pragma once

#include <string>
#include <string_view>

namespace qm {

class DialogWindow;

// A list-box object bound to a control of a dialog that is on screen (DataExchange::Bind).
// Indexes count from 0; -1 means the end of the list or no selection.
class ListBox {
public:
    void Attach(DialogWindow& window, int controlId);

    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    void DeleteString(int index);
    int GetCount() const;
    std::string GetText(int index) const;
    int GetCurSel() const;
    void SetCurSel(int index);

private:
    DialogWindow* window_ = nullptr;
    int controlId_ = -1;
};

}  // namespace qm
