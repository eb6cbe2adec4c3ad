#pragma once

#include "resources/DialogTemplate.h"

#include <span>
#include <vector>

namespace qm {

class DialogWindow;

// What a dialog's template says about its keyboard behaviour, the same on every back end.

// The controls of the group that holds control `controlId`, in template order: from the control
// that starts the group (or the first control) to the next one that starts a group. Empty when
// the template has no such control.
std::span<const ControlTemplate> GroupOf(const DialogTemplate& dialogTemplate, int controlId);

// The radio buttons of the group that starts at `firstId`, in template order: from that control
// to the next one that starts a group.
std::vector<int> RadioGroupFrom(const DialogTemplate& dialogTemplate, int firstId);
// The radio buttons of the group that holds radio button `radioId`.
std::vector<int> RadioGroupOf(const DialogTemplate& dialogTemplate, int radioId);

// Checks radio button `radioId` and clears the other buttons of its group, as a click does.
void CheckRadioButton(const DialogTemplate& dialogTemplate, DialogWindow& window, int radioId);

// Whether a control of this kind can have the keyboard focus.
bool TakesFocus(ControlKind kind);
// The default push button, or -1.
int DefaultButton(const DialogTemplate& dialogTemplate);
// The first control in tab order that has a tab stop and is enabled, or -1: the default focus.
int FirstTabStop(const DialogTemplate& dialogTemplate, const DialogWindow& window);

}  // namespace qm
