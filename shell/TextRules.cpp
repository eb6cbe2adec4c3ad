#include "shell/TextRules.h"

#include <algorithm>
#include <vector>

namespace qm {

namespace {

// Windows-1252 characters 0x80 to 0x9F. The five bytes the code page leaves undefined stand for
// the control characters of the same number, so that every byte keeps a character of its own.
// Eight to a row: the rows start at 0x80, 0x88, 0x90 and 0x98.
// clang-format off
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

char32_t Windows1252Character(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
    return byte;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What the first byte of a UTF-8 sequence tells: the sequence's length, the character's bits
// it holds, and the smallest character that needs that length.
struct LeadByte {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

LeadByte ReadLeadByte(unsigned char lead) {
    if (lead < 0x80) return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

// The well-formed UTF-8 sequence at the start of `bytes`, or a length of 0 when there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
TextCharacter ReadUtf8(std::string_view bytes) {
    const LeadByte lead = ReadLeadByte(static_cast<unsigned char>(bytes[0]));
    if (lead.length == 0 || bytes.size() < lead.length) return {0, 0};
    char32_t character = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (!IsContinuation(next)) return {0, 0};
        character = (character << 6) | (next & 0x3Fu);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < lead.smallest || isSurrogate || character > 0x10FFFF) return {0, 0};
    return {character, lead.length};
}

// A character of a text and where its bytes start.
struct PlacedCharacter {
    char32_t code;
    std::size_t start;
};

// The characters of a text, and after them an entry that marks where the text ends.
std::vector<PlacedCharacter> PlacedCharacters(std::string_view bytes) {
    std::vector<PlacedCharacter> characters;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const TextCharacter character = ReadCharacter(bytes.substr(at));
        characters.push_back({character.code, at});
        at += character.length;
    }
    characters.push_back({0, at});
    return characters;
}

std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

TextCharacter ReadCharacter(std::string_view bytes) {
    const TextCharacter utf8 = ReadUtf8(bytes);
    if (utf8.length != 0) return utf8;
    return {Windows1252Character(static_cast<unsigned char>(bytes[0])), 1};
}

void AppendUtf8(std::string& text, char32_t character) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) {
        text += byte(character);
    } else if (character < 0x800) {
        text += byte(0xC0 | (character >> 6));
        text += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += byte(0xE0 | (character >> 12));
        text += byte(0x80 | ((character >> 6) & 0x3F));
        text += byte(0x80 | (character & 0x3F));
    } else {
        text += byte(0xF0 | (character >> 18));
        text += byte(0x80 | ((character >> 12) & 0x3F));
        text += byte(0x80 | ((character >> 6) & 0x3F));
        text += byte(0x80 | (character & 0x3F));
    }
}

std::string HeldText(std::string_view bytes) { return std::string(UpToNul(bytes)); }

std::string ControlText(std::string_view bytes) {
    bytes = UpToNul(bytes);
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const TextCharacter character = ReadCharacter(bytes);
        AppendUtf8(text, character.code);
        bytes.remove_prefix(character.length);
    }
    return text;
}

std::string KeptText(std::string_view held, std::string_view shown) {
    const std::vector<PlacedCharacter> before = PlacedCharacters(held);
    const std::vector<PlacedCharacter> after = PlacedCharacters(shown);
    const std::size_t beforeCount = before.size() - 1;
    const std::size_t afterCount = after.size() - 1;
    const std::size_t shorter = std::min(beforeCount, afterCount);

    std::size_t same = 0;  // characters left alone at the start
    while (same < shorter && before[same].code == after[same].code) ++same;
    std::size_t sameAtEnd = 0;  // and at the end, not counting those again
    while (same + sameAtEnd < shorter &&
           before[beforeCount - 1 - sameAtEnd].code == after[afterCount - 1 - sameAtEnd].code) {
        ++sameAtEnd;
    }

    const std::size_t newFrom = after[same].start;
    const std::size_t newTo = after[afterCount - sameAtEnd].start;
    std::string kept(held.substr(0, before[same].start));
    kept += shown.substr(newFrom, newTo - newFrom);
    kept += held.substr(before[beforeCount - sameAtEnd].start);
    return kept;
}

std::string PageText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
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

std::size_t WholeCharactersLength(std::string_view bytes, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && length < bytes.size()) {
        const std::size_t next = length + ReadCharacter(bytes.substr(length)).length;
        if (next > limit) break;
        length = next;
    }
    return length;
}

std::size_t FirstCharactersLength(std::string_view bytes, std::size_t count) {
    std::size_t length = 0;
    for (; count > 0 && length < bytes.size(); --count) {
        length += ReadCharacter(bytes.substr(length)).length;
    }
    return length;
}

std::string WithCrLf(std::string_view text) {
    std::string withCrLf;
    withCrLf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) withCrLf += '\r';
        withCrLf += text[i];
    }
    return withCrLf;
}

}  // namespace qm
