/*
 * Carries values between a dialog's fields and its controls, one call a control, with the
 * direction fixed when the object is built. The same sequence of calls therefore both fills the
 * controls and reads them back. Only Number can refuse an entry; it does so through Refuse, whose
 * exception skips the calls that would follow. List boxes are attached in both directions.
 */
#include "shell/DataExchange.h"

#include "resources/DialogTemplate.h"
#include "shell/DialogLayout.h"
#include "shell/DialogWindow.h"
#include "shell/ListBox.h"
#include "shell/Ui.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

namespace {

constexpr std::string_view kWarningCaption = "Quillmaker";
constexpr std::string_view kNotANumber = "Please enter a whole number.";

constexpr std::string_view kBlanks = " \t";

// A whole decimal number of at most 65535 with blanks or tabs around it, or nothing. from_chars
// reads the digits, no sign and no more than 16 bits take; the blanks are trimmed here, for it
// takes none before a number and stops at those after it.
std::optional<unsigned> ParseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // For " 42 " the first digit is at 1 and the last at 2, so the length is 2 + 1 - 1 = 2.
    const std::string_view digits = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both tests are needed: "70000" gives a range error, while "12a" reads 12 without error but
    // stops before the end.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

DataExchange::DataExchange(Platform& platform, const DialogTemplate& dialogTemplate,
                           DialogWindow& window, Exchange direction,
                           std::vector<ListBox*>& boundListBoxes)
    : platform_(platform),
      template_(dialogTemplate),
      window_(window),
      direction_(direction),
      boundListBoxes_(boundListBoxes) {}

void DataExchange::Text(int controlId, std::string& field) {
    if (toFields()) {
        field = window_.Text(controlId);
    } else {
        window_.SetText(controlId, field);
    }
}

void DataExchange::Check(int controlId, bool& flag) {
    if (toFields()) {
        flag = window_.Check(controlId) != 0;
    } else {
        window_.SetCheck(controlId, flag ? 1 : 0);
    }
}

void DataExchange::Radio(int firstId, std::int16_t& choice) {
    const std::vector<int> group = RadioGroupFrom(template_, firstId);
    if (toFields()) {
        // Set first, so that a group with no checked button gives -1. If several are checked, the
        // first in the group's order wins.
        choice = -1;
        for (std::size_t index = 0; index < group.size(); ++index) {
            if (window_.Check(group[index]) != 0) {
                choice = static_cast<std::int16_t>(index);
                break;
            }
        }
    } else {
        for (std::size_t index = 0; index < group.size(); ++index) {
            // Each button is set, not just the chosen one, which clears an earlier choice; a
            // choice of -1 matches no index and leaves the whole group unchecked.
            window_.SetCheck(group[index], static_cast<int>(index) == choice ? 1 : 0);
        }
    }
}

void DataExchange::Number(int controlId, std::uint16_t& field, NumberRange range) {
    if (!toFields()) {
        window_.SetText(controlId, std::to_string(field));
        return;
    }
    const std::optional<unsigned> number = ParseNumber(window_.Text(controlId));
    // Refuse does not return, so the number is present from here on.
    if (!number) Refuse(controlId, kNotANumber);
    field = static_cast<std::uint16_t>(*number);
    if (*number < range.min || *number > range.max) {
        Refuse(controlId, "Please enter a number from " + std::to_string(range.min) + " to " +
                              std::to_string(range.max) + ".");
    }
}

void DataExchange::Bind(int controlId, ListBox& listBox) {
    listBox.Attach(window_, controlId);
    // The exchange runs many times while a dialog is shown, and each run binds again; the test
    // keeps one entry for a list box.
    if (std::find(boundListBoxes_.begin(), boundListBoxes_.end(), &listBox) ==
        boundListBoxes_.end()) {
        boundListBoxes_.push_back(&listBox);
    }
}

void DataExchange::Refuse(int controlId, std::string_view message) {
    // The box comes first and the focus is set after it, so the user returns to the refused entry
    // with its text selected for retyping.
    platform_.ui.MessageBox(message, kWarningCaption, BoxIcon::Warning, BoxButtons::Ok);
    window_.SetFocus(controlId);
    window_.SelectAllText(controlId);
    throw Refused{};
}

}  // namespace qm
