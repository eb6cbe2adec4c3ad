#include "shell/EditLimit.h"

#include "shell/TextRules.h"

namespace qm {

std::string CutToEditLimit(std::string_view held) {
    // Characters beyond the Basic Multilingual Plane take two UTF-16 characters.
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < held.size()) {
        const TextCharacter character = ReadCharacter(held.substr(at));
        const std::size_t needed = character.code > kLastSingleUnit ? 2 : 1;
        if (units + needed > kEditTextLimit) break;
        units += needed;
        at += character.length;
    }
    return std::string(held.substr(0, at));
}

std::string TextHeldBy(const ControlTemplate& control, std::string_view text) {
    std::string held = HeldText(text);
    if (control.kind != ControlKind::Edit) return held;
    return control.Has(style::MultiLine) ? WithCrLf(held) : CutToEditLimit(held);
}

std::string TypedText(const ControlTemplate& control, std::string_view text) {
    std::string held = TextHeldBy(control, text);
    if (control.kind != ControlKind::Edit) return held;
    std::string typed = CutToEditLimit(held);
    // A line break of a multi-line edit goes whole, as the edit's own widget takes it.
    if (control.Has(style::MultiLine) && typed.ends_with('\r') && typed.size() < held.size() &&
        held[typed.size()] == '\n') {
        typed.pop_back();
    }
    return typed;
}

}  // namespace qm
