#pragma once

#include "resources/DialogTemplate.h"

#include <functional>
#include <optional>
#include <string_view>

namespace qm {

class Dialog;
class DialogWindow;

// The dialog manager's arrow keys: within a group of controls, not along the tab order. This is
// how the keyboard reaches radio buttons, which have no tab stop.
enum class ArrowKey { Up, Down, Left, Right };

// The key that a script names: "up", "down", "left" or "right"; and the name of a key.
std::optional<ArrowKey> ArrowKeyNamed(std::string_view name);
std::string_view ArrowKeyName(ArrowKey key);

// Whether a control of this kind takes the arrow keys itself, as edits and list boxes do.
bool TakesArrows(ControlKind kind);

// Whether a control can be reached now: enabled and, where a back end can hide it, visible.
using Reachable = std::function<bool(int controlId)>;

// The control that an arrow key moves the focus to from control `fromId`: the previous (Up,
// Left) or next (Down, Right) control of its group that can have the focus and is reachable,
// wrapping within the group; `fromId` itself when the group has no other. -1 when `fromId`
// takes the arrows itself or is not in the template.
int ArrowKeyTarget(const DialogTemplate& dialogTemplate, int fromId, ArrowKey key,
                   const Reachable& reachable);

// Presses an arrow key on the focused control of a shown dialog. On a control that does not
// take arrows itself, the focus moves to ArrowKeyTarget; a radio button reached so is checked
// and its click runs. Returns false, having done nothing, when the focused control takes the
// key itself (or nothing has the focus).
bool PressArrowKey(Dialog& dialog, DialogWindow& window, ArrowKey key, const Reachable& reachable);

}  // namespace qm
