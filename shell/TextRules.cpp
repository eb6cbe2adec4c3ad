#include "shell/TextRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// Hands each run of ASCII bytes of a text to `ascii` whole, and each other character to
// `other`, in their order.
template <typename Ascii, typename Other>
void ForEachRun(std::string_view bytes, Ascii ascii, Other other) {
    while (!bytes.empty()) {
        const std::size_t run = AsciiLength(bytes);
        if (run != 0) ascii(bytes.substr(0, run));
        bytes.remove_prefix(run);
        if (bytes.empty()) break;
        const TextCharacter character = ReadCharacter(bytes);
        other(character);
        bytes.remove_prefix(character.length);
    }
}

void AppendReference(std::string& page, char32_t code) {
    char reference[16] = "&#";  // U+10FFFF has seven digits
    char* end =
        std::to_chars(reference + 2, reference + sizeof reference - 1, std::uint32_t{code}).ptr;
    *end++ = ';';
    page.append(reference, end);
}

}  // namespace

TextCharacter ReadCharacter(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80) return {first, 1};
    const TextCharacter utf8 = ReadUtf8(bytes);
    if (utf8.length != 0) return utf8;
    return {Windows1252Character(first), 1};
}

std::size_t AsciiLength(std::string_view bytes) {
    // Eight bytes at a time while none has its high bit set, then byte by byte.
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t at = 0;
    for (; bytes.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at;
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

std::string_view HeldBytes(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

std::string HeldText(std::string_view bytes) { return std::string(HeldBytes(bytes)); }

std::string ControlText(std::string_view bytes) {
    bytes = HeldBytes(bytes);
    std::string text;
    text.reserve(bytes.size());
    ForEachRun(
        bytes, [&](std::string_view ascii) { text += ascii; },
        [&](TextCharacter character) { AppendUtf8(text, character.code); });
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
    AppendPageText(text, bytes);
    return text;
}

void AppendPageText(std::string& page, std::string_view bytes) {
    // Every character outside ASCII is a reference, whether it was read as UTF-8 or not.
    ForEachRun(
        bytes, [&](std::string_view ascii) { page += ascii; },
        [&](TextCharacter character) { AppendReference(page, character.code); });
}

std::size_t WholeCharactersLength(std::string_view bytes, std::size_t limit) {
    limit = std::min(limit, bytes.size());
    std::size_t length = 0;
    while (length < limit) {
        length += AsciiLength(bytes.substr(length, limit - length));
        if (length == limit) break;
        const std::size_t next = length + ReadCharacter(bytes.substr(length)).length;
        if (next > limit) break;
        length = next;
    }
    return length;
}

std::size_t FirstCharactersLength(std::string_view bytes, std::size_t count) {
    std::size_t length = 0;
    while (count > 0 && length < bytes.size()) {
        const std::size_t ascii = AsciiLength(bytes.substr(length, count));
        length += ascii;
        count -= ascii;
        if (count == 0 || length == bytes.size()) break;
        length += ReadCharacter(bytes.substr(length)).length;
        --count;
    }
    return length;
}

std::string WithCrLf(std::string_view text) {
    std::size_t lineFeeds = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos;
         lf = text.find('\n', lf + 1)) {
        ++lineFeeds;
    }
    std::string withCrLf;
    // Room for the most CRs the text can need, so that the text is copied once.
    withCrLf.reserve(text.size() + lineFeeds);
    std::size_t from = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos;
         lf = text.find('\n', from)) {
        withCrLf += text.substr(from, lf - from);
        if (lf == 0 || text[lf - 1] != '\r') withCrLf += '\r';
        withCrLf += '\n';
        from = lf + 1;
    }
    withCrLf += text.substr(from);
    return withCrLf;
}

}  // namespace qm
