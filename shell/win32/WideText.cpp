#include "shell/win32/WideText.h"

#include "shell/TextRules.h"

namespace qm {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf16(std::wstring& wide, char32_t code) {
    if (code < 0x10000) {
        wide += static_cast<wchar_t>(code);
        return;
    }
    code -= 0x10000;
    wide += static_cast<wchar_t>(0xD800 + (code >> 10));
    wide += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
}

}  // namespace

std::wstring WideText(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    while (!bytes.empty()) {
        const TextCharacter character = ReadCharacter(bytes);
        AppendUtf16(wide, character.code);
        bytes.remove_prefix(character.length);
    }
    return wide;
}

std::string Utf8Text(std::wstring_view wide) {
    std::string text;
    text.reserve(wide.size());
    for (std::size_t at = 0; at < wide.size(); ++at) {
        const auto unit = static_cast<char32_t>(wide[at]);
        if (IsHighSurrogate(unit) && at + 1 < wide.size() &&
            IsLowSurrogate(static_cast<char32_t>(wide[at + 1]))) {
            const auto low = static_cast<char32_t>(wide[++at]);
            AppendUtf8(text, SurrogatePairCharacter(unit, low));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // A name the file system holds yet no UTF-8 can say.
            AppendUtf8(text, kReplacementCharacter);
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace qm
