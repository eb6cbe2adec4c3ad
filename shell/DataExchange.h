#pragma once

#include "shell/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qm {

class DialogWindow;
class ListBox;
struct DialogTemplate;

// Which way data exchange runs.
enum class Exchange { ToControls, ToFields };

// Accepted range of a number field.
struct NumberRange {
    unsigned min;
    unsigned max;
};

// Moves values between a dialog's fields and its controls, in the order the dialog calls these
// operations. Towards the fields an entry can be refused: the user is warned, the focus goes to
// the control with its text selected, and the exchange stops there (the fields already taken
// keep their new values, the later ones are not taken).
class DataExchange {
public:
    // `boundListBoxes` collects the list-box objects bound, so that the dialog can let go of
    // them when its window goes.
    DataExchange(Platform& platform, const DialogTemplate& dialogTemplate, DialogWindow& window,
                 Exchange direction, std::vector<ListBox*>& boundListBoxes);

    bool toFields() const { return direction_ == Exchange::ToFields; }

    // The whole text of a control.
    void Text(int controlId, std::string& field);
    // A check box: whether it is checked.
    void Check(int controlId, bool& flag);
    // The radio group that starts at `firstId`: the index of the checked button, -1 for none.
    void Radio(int firstId, std::int16_t& choice);
    // The same for a choice that names its indexes: an enumeration held in 16 signed bits.
    template <typename Choice>
    requires std::is_enum_v<Choice> && std::is_same_v<std::underlying_type_t<Choice>, std::int16_t>
    void Radio(int firstId, Choice& choice) {
        auto index = static_cast<std::int16_t>(choice);
        Radio(firstId, index);
        choice = static_cast<Choice>(index);
    }
    // An unsigned decimal number of at most 65535, blanks or tabs allowed around it, then
    // tested against `range`. Text that is no such number leaves the field as it was; a number
    // out of range is stored before it is refused.
    void Number(int controlId, std::uint16_t& field, NumberRange range);
    // Binds a list-box object to its control.
    void Bind(int controlId, ListBox& listBox);

    // Thrown to stop the exchange after a refused entry; caught by Dialog::UpdateData.
    struct Refused {};

private:
    [[noreturn]] void Refuse(int controlId, std::string_view message);

    Platform& platform_;
    const DialogTemplate& template_;
    DialogWindow& window_;
    Exchange direction_;
    std::vector<ListBox*>& boundListBoxes_;
};

}  // namespace qm
