#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// Answers are byte strings. Where bytes become characters (a control, the page) they are read
// character by character: a well-formed UTF-8 sequence as UTF-8, any other byte by Windows-1252,
// the five bytes it leaves undefined as the control characters of the same number. One stray
// byte never changes how the rest of a text is read, and no byte is lost.

// One character of a text: its code point and the number of bytes it was read from.
struct TextCharacter {
    char32_t code;
    std::size_t length;
};

// The character at the start of `bytes`, which must not be empty.
TextCharacter ReadCharacter(std::string_view bytes);
// The number of bytes below 0x80 that `bytes` starts with: each of them is a character of its
// own, read as itself, so a pass over a text can take such a run whole.
std::size_t AsciiLength(std::string_view bytes);
// Appends the UTF-8 form of a character.
void AppendUtf8(std::string& text, char32_t character);

// The halves of a character beyond U+FFFF in UTF-16, and the character that a pair stands for.
bool IsHighSurrogate(char32_t unit);
bool IsLowSurrogate(char32_t unit);
char32_t SurrogatePairCharacter(char32_t high, char32_t low);

// The order of the two bytes of each unit of a UTF-16 text.
enum class Utf16Order { LittleEndian, BigEndian };

// How far a conversion of UTF-16 got: the bytes of the whole characters it took, and whether it
// stopped at a surrogate without its partner.
struct Utf16Converted {
    std::size_t length;
    bool unpaired;
};

// Appends to `text` the UTF-8 form of the UTF-16 characters that `bytes` starts with, up to the
// first surrogate without its partner. Where the end of `bytes` cuts a unit or a pair, that
// character is left for the bytes that follow.
Utf16Converted AppendUtf8OfUtf16(std::string& text, std::string_view bytes, Utf16Order order);

// The bytes a control holds when it is given `bytes`: all of them up to the first NUL.
std::string_view HeldBytes(std::string_view bytes);
// The same, as a text of its own.
std::string HeldText(std::string_view bytes);
// The characters a control shows for the bytes it is given, as UTF-8; text stops at its first
// NUL, as a control's text does.
std::string ControlText(std::string_view bytes);
// What a control holding `held` gives back once it shows `shown` (UTF-8): the characters that
// the edit left alone at either end keep the bytes they were read from, so that an untouched
// text comes back byte for byte; whatever is new is UTF-8.
std::string KeptText(std::string_view held, std::string_view shown);

// The text as it goes into the page: ASCII bytes as they are, every other character as a decimal
// numeric character reference ("&#233;").
std::string PageText(std::string_view bytes);
// Appends the page's form of `bytes` (as PageText) to `page`.
void AppendPageText(std::string& page, std::string_view bytes);

// The most of the first `limit` bytes that cuts no character of `bytes` in two. A character that
// runs past the limit is dropped whole; bytes that form no character at the cut are kept.
std::size_t WholeCharactersLength(std::string_view bytes, std::size_t limit);
// The number of bytes that the first `count` characters take.
std::size_t FirstCharactersLength(std::string_view bytes, std::size_t count);

// A multi-line edit holds its line breaks as CR LF: every LF not preceded by CR becomes CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace qm
