#include "shell/EnterKey.h"

#include "shell/DialogLayout.h"
#include "shell/DialogWindow.h"

namespace qm {

EnterKeyEffect EnterKeyOn(const DialogTemplate& dialogTemplate, const DialogWindow& window,
                          int focusId, EnterKeyWith modifier) {
    using Kind = EnterKeyEffect::Kind;
    const ControlTemplate* focused = focusId == -1 ? nullptr : dialogTemplate.Find(focusId);
    if (focused != nullptr && window.IsEnabled(focusId)) {
        if (focused->kind == ControlKind::PushButton ||
            focused->kind == ControlKind::PictureButton) {
            return {Kind::Click, focusId};
        }
        const bool wantsEnter = modifier == EnterKeyWith::Ctrl || focused->Has(style::WantReturn);
        if (focused->kind == ControlKind::Edit && focused->Has(style::MultiLine) && wantsEnter) {
            return {Kind::LineBreak, focusId};
        }
    }
    const int defaultButton = DefaultButton(dialogTemplate);
    if (defaultButton != -1 && window.IsEnabled(defaultButton)) {
        return {Kind::Click, defaultButton};
    }
    return {};
}

}  // namespace qm
