#include "shell/TextRules.h"

#include <algorithm>
#include <bit>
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

// Where two texts stop reading as the same characters: a byte offset into each.
struct SameStart {
    std::size_t held;
    std::size_t shown;
};

SameStart SameCharactersAtStart(std::string_view held, std::string_view shown) {
    SameStart at{0, 0};
    while (at.held < held.size() && at.shown < shown.size()) {
        const std::string_view heldRest = held.substr(at.held);
        const std::string_view shownRest = shown.substr(at.shown);
        // An ASCII byte is a character of its own wherever it stands.
        const std::size_t run = std::min(AsciiLength(heldRest), AsciiLength(shownRest));
        const std::string_view heldRun = heldRest.substr(0, run);
        const auto differ = std::ranges::mismatch(heldRun, shownRest.substr(0, run)).in1;
        const auto same = static_cast<std::size_t>(differ - heldRun.begin());
        at.held += same;
        at.shown += same;
        if (same < run || at.held == held.size() || at.shown == shown.size()) break;
        const TextCharacter before = ReadCharacter(held.substr(at.held));
        const TextCharacter after = ReadCharacter(shown.substr(at.shown));
        if (before.code != after.code) break;
        at.held += before.length;
        at.shown += after.length;
    }
    return at;
}

// The number of ASCII bytes that both texts end with.
std::size_t SameAsciiAtEnd(std::string_view held, std::string_view shown) {
    const std::size_t most = std::min(held.size(), shown.size());
    std::size_t same = 0;
    while (same < most) {
        const char last = held[held.size() - 1 - same];
        if (static_cast<unsigned char>(last) >= 0x80 || last != shown[shown.size() - 1 - same])
            break;
        ++same;
    }
    return same;
}

// Appends what an edit made of `held`, which it gave back as `shown`, the two starting with
// different characters: the new characters, then those of `held` the edit left at the end.
void AppendEditedMiddle(std::string& kept, std::string_view held, std::string_view shown) {
    // With one of them empty no character is left alone at the end.
    if (held.empty() || shown.empty()) {
        kept += shown;
        return;
    }
    const std::vector<PlacedCharacter> before = PlacedCharacters(held);
    const std::vector<PlacedCharacter> after = PlacedCharacters(shown);
    const std::size_t beforeCount = before.size() - 1;
    const std::size_t afterCount = after.size() - 1;
    const std::size_t shorter = std::min(beforeCount, afterCount);
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < shorter &&
           before[beforeCount - 1 - sameAtEnd].code == after[afterCount - 1 - sameAtEnd].code) {
        ++sameAtEnd;
    }
    kept += shown.substr(0, after[afterCount - sameAtEnd].start);
    kept += held.substr(before[beforeCount - sameAtEnd].start);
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
    // Eight bytes at a time; in the first word with a high bit set, the lowest such bit is the
    // first byte outside ASCII where the machine puts the first byte lowest. The last bytes,
    // fewer than eight, one by one.
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t at = 0;
    for (; bytes.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        const std::uint64_t high = word & kHighBits;
        if (high == 0) continue;
        if constexpr (std::endian::native == std::endian::little) {
            return at + static_cast<std::size_t>(std::countr_zero(high)) / 8;
        }
        break;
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

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char32_t SurrogatePairCharacter(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

Utf16Converted AppendUtf8OfUtf16(std::string& text, std::string_view bytes, Utf16Order order) {
    constexpr std::size_t kUnit = 2;
    const auto unitAt = [&](std::size_t at) -> char32_t {
        const char32_t first = static_cast<unsigned char>(bytes[at]);
        const char32_t second = static_cast<unsigned char>(bytes[at + 1]);
        return order == Utf16Order::LittleEndian ? first | (second << 8) : (first << 8) | second;
    };
    std::size_t at = 0;
    while (bytes.size() - at >= kUnit) {
        const char32_t unit = unitAt(at);
        if (IsLowSurrogate(unit)) return {at, true};
        if (!IsHighSurrogate(unit)) {
            AppendUtf8(text, unit);
            at += kUnit;
            continue;
        }
        // The partner may be in the bytes that follow.
        if (bytes.size() - at < 2 * kUnit) break;
        const char32_t low = unitAt(at + kUnit);
        if (!IsLowSurrogate(low)) return {at, true};
        AppendUtf8(text, SurrogatePairCharacter(unit, low));
        at += 2 * kUnit;
    }
    return {at, false};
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
    // The characters left alone at the start, and the ASCII ones left alone at the end, are found
    // byte by byte; only those between are placed one by one.
    const SameStart same = SameCharactersAtStart(held, shown);
    std::string kept(held.substr(0, same.held));
    held.remove_prefix(same.held);
    shown.remove_prefix(same.shown);
    const std::size_t asciiAtEnd = SameAsciiAtEnd(held, shown);
    const std::string_view heldEnd = held.substr(held.size() - asciiAtEnd);
    held.remove_suffix(asciiAtEnd);
    shown.remove_suffix(asciiAtEnd);
    AppendEditedMiddle(kept, held, shown);
    kept += heldEnd;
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
    // Every byte but a continuation byte starts a character, and no character takes more than
    // four bytes: only one that starts in the last three bytes before the limit can run past it,
    // and no byte before them needs to be read.
    constexpr std::size_t kMostBytesBefore = 3;
    for (std::size_t start = limit - std::min(limit, kMostBytesBefore); start < limit; ++start) {
        if (IsContinuation(static_cast<unsigned char>(bytes[start]))) continue;
        if (start + ReadCharacter(bytes.substr(start)).length > limit) return start;
    }
    return limit;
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
