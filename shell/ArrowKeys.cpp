/*
 * Moves the focus within a group of controls when an arrow key is pressed. ArrowKeyTarget works
 * only on the template and the caller's reachability test, and changes nothing; PressArrowKey
 * applies its answer to the window and dialog. One table serves both directions between keys and
 * their names.
 */
#include "shell/ArrowKeys.h"

#include "shell/Dialog.h"
#include "shell/DialogLayout.h"
#include "shell/DialogWindow.h"

#include <span>

namespace qm {

namespace {

struct NamedKey {
    ArrowKey key;
    std::string_view name;
};

constexpr NamedKey kKeyNames[] = {
    {ArrowKey::Up, "up"},
    {ArrowKey::Down, "down"},
    {ArrowKey::Left, "left"},
    {ArrowKey::Right, "right"},
};

}  // namespace

std::optional<ArrowKey> ArrowKeyNamed(std::string_view name) {
    for (const NamedKey& named : kKeyNames) {
        if (named.name == name) return named.key;
    }
    return std::nullopt;
}

std::string_view ArrowKeyName(ArrowKey key) {
    for (const NamedKey& named : kKeyNames) {
        if (named.key == key) return named.name;
    }
    return {};
}

bool TakesArrows(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ListBox;
}

int ArrowKeyTarget(const DialogTemplate& dialogTemplate, int fromId, ArrowKey key,
                   const Reachable& reachable) {
    // -1 is also the id of controls that the search below skips, so it must not be looked up in a
    // group.
    if (fromId == -1) return -1;
    const std::span<const ControlTemplate> group = GroupOf(dialogTemplate, fromId);
    std::size_t at = 0;
    while (at < group.size() && group[at].id != fromId) ++at;
    if (at == group.size() || TakesArrows(group[at].kind)) return -1;
    const bool backwards = key == ArrowKey::Up || key == ArrowKey::Left;
    for (std::size_t step = 1; step < group.size(); ++step) {
        // Adding the size before subtracting keeps the unsigned value from wrapping below zero:
        // from index 0 of 4, one step back gives (0 + 4 - 1) % 4 = 3.
        const std::size_t index =
            backwards ? (at + group.size() - step) % group.size() : (at + step) % group.size();
        const ControlTemplate& candidate = group[index];
        if (candidate.id != -1 && TakesFocus(candidate.kind) && reachable(candidate.id)) {
            return candidate.id;
        }
    }
    return fromId;
}

bool PressArrowKey(Dialog& dialog, DialogWindow& window, ArrowKey key, const Reachable& reachable) {
    const DialogTemplate& layout = dialog.dialogTemplate();
    const int target = ArrowKeyTarget(layout, window.Focus(), key, reachable);
    if (target == -1) return false;
    window.SetFocus(target);
    // Find succeeds here, for the target came from this template. The button is checked before its
    // click runs, so the handler sees the new choice.
    if (layout.Find(target)->kind == ControlKind::RadioButton) {
        CheckRadioButton(layout, window, target);
        dialog.Command(target, Notification::Clicked);
    }
    return true;
}

}  // namespace qm
