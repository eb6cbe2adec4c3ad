#include "shell/DialogLayout.h"

#include "shell/DialogWindow.h"

namespace qm {

namespace {

// The radio buttons from control `first` up to the next control that starts a group.
std::vector<int> RadiosFrom(std::span<const ControlTemplate> controls, std::size_t first) {
    std::vector<int> group;
    for (std::size_t index = first; index < controls.size(); ++index) {
        if (index > first && controls[index].Has(style::Group)) break;
        if (controls[index].kind == ControlKind::RadioButton) group.push_back(controls[index].id);
    }
    return group;
}

std::size_t IndexOf(std::span<const ControlTemplate> controls, int controlId) {
    std::size_t index = 0;
    while (index < controls.size() && controls[index].id != controlId) ++index;
    return index;
}

}  // namespace

std::vector<int> RadioGroupFrom(const DialogTemplate& dialogTemplate, int firstId) {
    return RadiosFrom(dialogTemplate.controls, IndexOf(dialogTemplate.controls, firstId));
}

std::vector<int> RadioGroupOf(const DialogTemplate& dialogTemplate, int radioId) {
    std::vector<int> radios;
    for (const ControlTemplate& control : GroupOf(dialogTemplate, radioId)) {
        if (control.kind == ControlKind::RadioButton) radios.push_back(control.id);
    }
    return radios;
}

std::span<const ControlTemplate> GroupOf(const DialogTemplate& dialogTemplate, int controlId) {
    const std::span<const ControlTemplate> controls = dialogTemplate.controls;
    const std::size_t at = IndexOf(controls, controlId);
    if (at == controls.size()) return {};
    std::size_t first = at;
    while (first > 0 && !controls[first].Has(style::Group)) --first;
    std::size_t end = at + 1;
    while (end < controls.size() && !controls[end].Has(style::Group)) ++end;
    return controls.subspan(first, end - first);
}

void CheckRadioButton(const DialogTemplate& dialogTemplate, DialogWindow& window, int radioId) {
    for (const int radio : RadioGroupOf(dialogTemplate, radioId)) {
        window.SetCheck(radio, radio == radioId ? 1 : 0);
    }
}

bool TakesFocus(ControlKind kind) {
    switch (kind) {
        case ControlKind::Text:
        case ControlKind::GroupBox:
        case ControlKind::Separator:
        case ControlKind::Icon:
            return false;
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::Edit:
        case ControlKind::ListBox:
        case ControlKind::PictureButton:
            break;
    }
    return true;
}

int DefaultButton(const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.kind == ControlKind::PushButton && control.Has(style::Default)) {
            return control.id;
        }
    }
    return -1;
}

int FirstTabStop(const DialogTemplate& dialogTemplate, const DialogWindow& window) {
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.Has(style::TabStop) && TakesFocus(control.kind) && control.id != -1 &&
            window.IsEnabled(control.id)) {
            return control.id;
        }
    }
    return -1;
}

}  // namespace qm
