/*
 * Answers a dialog's calls from plain records instead of a window on screen. The constructor makes
 * one record for each control of the template, and a call that names a control finds its record
 * through At(). The records point into the template, which must therefore outlive the window. The
 * list calls keep the selection on the same item while others come and go, with -1 for none. End()
 * only stores the result for result() to give; it stops nothing itself.
 */
#include "shell/script/ScriptWindow.h"

#include "shell/EditLimit.h"
#include "shell/TextRules.h"

#include <stdexcept>
#include <utility>

namespace qm {

ScriptWindow::ScriptWindow(const DialogTemplate& dialogTemplate) : template_(dialogTemplate) {
    controls_.reserve(dialogTemplate.controls.size());
    for (const ControlTemplate& layout : dialogTemplate.controls) {
        controls_.push_back(
            Control{&layout, std::nullopt, 0, !layout.Has(style::Disabled), {}, -1});
    }
}

ScriptWindow::Control& ScriptWindow::At(int controlId) {
    return const_cast<Control&>(std::as_const(*this).At(controlId));
}

const ScriptWindow::Control& ScriptWindow::At(int controlId) const {
    for (const Control& control : controls_) {
        // An id of -1 names no control, so asking for it throws even where the template has
        // controls with that id.
        if (controlId != -1 && control.layout->id == controlId) return control;
    }
    throw std::logic_error("dialog " + std::to_string(template_.id) + " has no control " +
                           std::to_string(controlId));
}

std::string ScriptWindow::Text(int controlId) const {
    const Control& control = At(controlId);
    // A text set to empty still counts as set: the control then reads as empty and does not fall
    // back to its template's text.
    return control.text ? *control.text : HeldText(control.layout->text);
}

void ScriptWindow::SetText(int controlId, std::string_view text) {
    Control& control = At(controlId);
    control.text = TextHeldBy(*control.layout, text);
}

int ScriptWindow::Check(int controlId) const { return At(controlId).checked; }

void ScriptWindow::SetCheck(int controlId, int state) { At(controlId).checked = state; }

bool ScriptWindow::IsEnabled(int controlId) const { return At(controlId).enabled; }

void ScriptWindow::Enable(int controlId, bool enabled) { At(controlId).enabled = enabled; }

void ScriptWindow::SetFocus(int controlId) {
    // Called for its check alone: an unknown id throws before focus_ changes.
    At(controlId);
    focus_ = controlId;
}

void ScriptWindow::SelectAllText(int controlId) {
    // Nothing the program can read back: a selection only decides what typing replaces.
    At(controlId);
}

void ScriptWindow::Center() {}

void ScriptWindow::LoadPictureButton(int controlId) { At(controlId); }

int ScriptWindow::ListInsert(int controlId, int index, std::string_view text) {
    Control& list = At(controlId);
    const int count = static_cast<int>(list.items.size());
    if (index == -1) index = count;
    if (index < 0 || index > count) return -1;
    list.items.emplace(list.items.begin() + index, HeldBytes(text));
    // The selected item moves down when the new one lands at or above it: with item 2 selected, an
    // insert at 2 makes the selection 3, an insert at 3 leaves it.
    if (list.selection >= index) ++list.selection;
    return index;
}

void ScriptWindow::ListDelete(int controlId, int index) {
    Control& list = At(controlId);
    if (index < 0 || index >= static_cast<int>(list.items.size())) return;
    list.items.erase(list.items.begin() + index);
    if (list.selection == index) {
        list.selection = -1;
    } else if (list.selection > index) {
        --list.selection;
    }
}

int ScriptWindow::ListCount(int controlId) const {
    return static_cast<int>(At(controlId).items.size());
}

std::string ScriptWindow::ListText(int controlId, int index) const {
    const Control& list = At(controlId);
    if (index < 0 || index >= static_cast<int>(list.items.size())) return {};
    return list.items[static_cast<std::size_t>(index)];
}

int ScriptWindow::ListSelection(int controlId) const { return At(controlId).selection; }

void ScriptWindow::ListSelect(int controlId, int index) {
    Control& list = At(controlId);
    list.selection = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
}

void ScriptWindow::End(int result) { result_ = result; }

}  // namespace qm
