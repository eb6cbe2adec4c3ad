#pragma once

// The text rules as plain passes, one character at a time, built on ReadCharacter alone: what
// the program's own passes, which take runs of ASCII whole, must give for every text.

#include "shell/EditLimit.h"
#include "shell/TextRules.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

inline std::string PlainPageText(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const TextCharacter character = ReadCharacter(bytes);
        if (character.code < 0x80) {
            text += static_cast<char>(character.code);
        } else {
            text += "&#" + std::to_string(character.code) + ';';
        }
        bytes.remove_prefix(character.length);
    }
    return text;
}

inline std::string PlainControlText(std::string_view bytes) {
    std::string text;
    while (!bytes.empty() && bytes[0] != '\0') {
        const TextCharacter character = ReadCharacter(bytes);
        AppendUtf8(text, character.code);
        bytes.remove_prefix(character.length);
    }
    return text;
}

inline std::size_t PlainWholeCharactersLength(std::string_view bytes, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && length < bytes.size()) {
        const std::size_t next = length + ReadCharacter(bytes.substr(length)).length;
        if (next > limit) break;
        length = next;
    }
    return length;
}

inline std::size_t PlainFirstCharactersLength(std::string_view bytes, std::size_t count) {
    std::size_t length = 0;
    for (; count > 0 && length < bytes.size(); --count) {
        length += ReadCharacter(bytes.substr(length)).length;
    }
    return length;
}

// What a control gives back once it shows `shown`: every character placed, the same ones
// matched from the start, then from the end, and the held bytes kept for those.
inline std::string PlainKeptText(std::string_view held, std::string_view shown) {
    struct Placed {
        char32_t code;
        std::size_t start;
    };
    const auto placed = [](std::string_view bytes) {
        std::vector<Placed> characters;
        std::size_t at = 0;
        while (at < bytes.size()) {
            const TextCharacter character = ReadCharacter(bytes.substr(at));
            characters.push_back({character.code, at});
            at += character.length;
        }
        characters.push_back({0, at});
        return characters;
    };
    const std::vector<Placed> before = placed(held);
    const std::vector<Placed> after = placed(shown);
    const std::size_t beforeCount = before.size() - 1;
    const std::size_t afterCount = after.size() - 1;
    const std::size_t shorter = std::min(beforeCount, afterCount);
    std::size_t same = 0;
    while (same < shorter && before[same].code == after[same].code) ++same;
    std::size_t sameAtEnd = 0;
    while (same + sameAtEnd < shorter &&
           before[beforeCount - 1 - sameAtEnd].code == after[afterCount - 1 - sameAtEnd].code) {
        ++sameAtEnd;
    }
    std::string kept(held.substr(0, before[same].start));
    kept +=
        shown.substr(after[same].start, after[afterCount - sameAtEnd].start - after[same].start);
    kept += held.substr(before[beforeCount - sameAtEnd].start);
    return kept;
}

inline std::string PlainWithCrLf(std::string_view text) {
    std::string withCrLf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) withCrLf += '\r';
        withCrLf += text[i];
    }
    return withCrLf;
}

// The bytes of `held` up to the edit limit, counted in UTF-16 characters.
inline std::string PlainCutToEditLimit(std::string_view held) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < held.size()) {
        const TextCharacter character = ReadCharacter(held.substr(at));
        const std::size_t needed = character.code > 0xFFFF ? 2 : 1;
        if (units + needed > kEditTextLimit) break;
        units += needed;
        at += character.length;
    }
    return std::string(held.substr(0, at));
}

// What the user's typing leaves in a multi-line edit: the line breaks made CR LF, cut at the
// limit, and a line break that the cut would halve left out whole.
inline std::string PlainTypedInParagraph(std::string_view held) {
    const std::string lines = PlainWithCrLf(held);
    std::string typed = PlainCutToEditLimit(lines);
    if (typed.ends_with('\r') && typed.size() < lines.size() && lines[typed.size()] == '\n') {
        typed.pop_back();
    }
    return typed;
}

inline std::string PlainQuote(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        const std::string_view named = byte == '\\'   ? "\\\\"
                                       : byte == '"'  ? "\\\""
                                       : byte == '\r' ? "\\r"
                                       : byte == '\n' ? "\\n"
                                       : byte == '\t' ? "\\t"
                                                      : "";
        if (!named.empty()) {
            quoted += named;
            ++at;
            continue;
        }
        const TextCharacter character = ReadCharacter(text.substr(at));
        const bool stray = character.length == 1 && static_cast<unsigned char>(byte) >= 0x80;
        const bool control =
            character.code < 0x20 || (character.code >= 0x7F && character.code <= 0x9F);
        for (std::size_t i = 0; i < character.length; ++i) {
            const auto each = static_cast<unsigned char>(text[at + i]);
            if (stray || control) {
                quoted += "\\x";
                quoted += kHex[each >> 4];
                quoted += kHex[each & 0xF];
            } else {
                quoted += static_cast<char>(each);
            }
        }
        at += character.length;
    }
    return quoted + '"';
}

}  // namespace qm::test
