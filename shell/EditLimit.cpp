#include "shell/EditLimit.h"

#include "shell/TextRules.h"

namespace qm {

namespace {

// The number of bytes of `held` that an edit takes: as many whole characters as fit in
// kEditTextLimit UTF-16 characters.
std::size_t EditLimitLength(std::string_view held) {
    // Characters beyond the Basic Multilingual Plane take two UTF-16 characters.
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < held.size()) {
        // A byte below 0x80 is one character of one unit.
        const std::size_t ascii = AsciiLength(held.substr(at, kEditTextLimit - units));
        at += ascii;
        units += ascii;
        if (at == held.size()) break;
        const TextCharacter character = ReadCharacter(held.substr(at));
        const std::size_t needed = character.code > kLastSingleUnit ? 2 : 1;
        if (units + needed > kEditTextLimit) break;
        units += needed;
        at += character.length;
    }
    return at;
}

}  // namespace

std::string CutToEditLimit(std::string_view held) {
    return std::string(held.substr(0, EditLimitLength(held)));
}

std::string TextHeldBy(const ControlTemplate& control, std::string_view text) {
    const std::string_view held = HeldBytes(text);
    if (control.kind != ControlKind::Edit) return std::string(held);
    return control.Has(style::MultiLine) ? WithCrLf(held) : CutToEditLimit(held);
}

std::string TypedText(const ControlTemplate& control, std::string_view text) {
    std::string typed = TextHeldBy(control, text);
    if (control.kind != ControlKind::Edit) return typed;
    std::size_t length = EditLimitLength(typed);
    // A line break of a multi-line edit goes whole, as the edit's own widget takes it.
    if (control.Has(style::MultiLine) && length > 0 && length < typed.size() &&
        typed[length - 1] == '\r' && typed[length] == '\n') {
        --length;
    }
    typed.resize(length);
    return typed;
}

}  // namespace qm
