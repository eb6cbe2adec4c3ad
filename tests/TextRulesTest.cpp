#include "shell/TextRules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace qm {
namespace {

using namespace std::string_literals;

struct TextCase {
    std::string bytes;
    std::string text;
};

TEST(TextRulesTest, ValidUtf8PassesUnchanged) {
    const std::string texts[] = {
        "",
        "My homepage",
        "caf\xC3\xA9 \xE2\x82\xAC",      // two- and three-byte characters
        "\xF0\x9F\x98\x80",              // four bytes
        "\xEF\xBF\xBF\xF4\x8F\xBF\xBF",  // U+FFFF and U+10FFFF, the highest
        "line\r\nbreak\ttab",
    };
    for (const std::string& text : texts) EXPECT_EQ(ControlText(text), text);
}

TEST(TextRulesTest, OtherBytesAreReadAsWindows1252) {
    const TextCase cases[] = {
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x80", "\xE2\x82\xAC"},
        {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},
        {"\x91quoted\x92", "\xE2\x80\x98quoted\xE2\x80\x99"},
        // The five bytes the code page leaves open become the control characters of their number.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        // Overlong forms, surrogates, code points past U+10FFFF and cut sequences are not UTF-8.
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"\xF8\x88\x80\x80\x80", "\xC3\xB8\xCB\x86\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        {"ab\xC3", "ab\xC3\x83"},
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ControlText(c.bytes), c.text) << c.bytes;
}

TEST(TextRulesTest, MixedTextIsReadCharacterByCharacter) {
    const TextCase cases[] = {
        // "café" in UTF-8 next to a Windows-1252 "été": each keeps its own letters.
        {"caf\xC3\xA9 \xE9t\xE9", "caf\xC3\xA9 \xC3\xA9t\xC3\xA9"},
        // A stray byte right before a UTF-8 character, and a cut sequence right after one.
        {"\xE9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98", "\xF0\x9F\x98\x80\xC3\xB0\xC5\xB8\xCB\x9C"},
        // A stray continuation byte between two characters.
        {"\xC3\xA9\xA9\xC3\xA9", "\xC3\xA9\xC2\xA9\xC3\xA9"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ControlText(c.bytes), c.text) << c.bytes;
}

TEST(TextRulesTest, TextStopsAtTheFirstNul) {
    EXPECT_EQ(ControlText("before\0after"s), "before");
    EXPECT_EQ(ControlText("\0"s), "");
    EXPECT_EQ(ControlText("caf\xC3\xA9\0\xE9"s), "caf\xC3\xA9");
    // A control holds the bytes it is given, up to the same NUL, whatever they are.
    EXPECT_EQ(HeldText("caf\xE9\0after"s), "caf\xE9");
    EXPECT_EQ(HeldText("\x81\xC3"s), "\x81\xC3");
}

TEST(TextRulesTest, PagesAreAsciiWithNumericCharacterReferences) {
    const TextCase cases[] = {
        {"", ""},
        {"<b>Tom & \"Jerry\"</b>\r\n\t~\x7F", "<b>Tom & \"Jerry\"</b>\r\n\t~\x7F"},
        {"caf\xC3\xA9", "caf&#233;"},
        {"\xE2\x82\xAC 5", "&#8364; 5"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "&#26085;&#26412;"},  // CJK
        {"\xF0\x9F\x98\x80!", "&#128512;!"},               // an emoji, beyond 16 bits
        // Bytes that are not UTF-8 are read by Windows-1252; its open bytes are their number.
        {"\xE9t\xE9", "&#233;t&#233;"},
        {"\x80\x9F", "&#8364;&#376;"},
        {"\x81\x8D\x8F\x90\x9D", "&#129;&#141;&#143;&#144;&#157;"},
        {"caf\xC3\xA9 \xE9t\xE9", "caf&#233; &#233;t&#233;"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(PageText(c.bytes), c.text) << c.bytes;
}

struct EditCase {
    const char* what;
    std::string held;
    std::string shown;
    std::string kept;
};

TEST(TextRulesTest, AControlGivesBackTheBytesOfWhatTheEditLeftAlone) {
    const EditCase cases[] = {
        {"untouched", "/pics/\xE9t\xE9.gif", "/pics/\xC3\xA9t\xC3\xA9.gif", "/pics/\xE9t\xE9.gif"},
        {"name changed", "/\xE9t\xE9/a.gif", "/\xC3\xA9t\xC3\xA9/b.gif", "/\xE9t\xE9/b.gif"},
        {"letter typed inside", "\xE9t\xE9", "\xC3\xA9t\xC3\xA8\xC3\xA9", "\xE9t\xC3\xA8\xE9"},
        {"letter deleted", "\xE9t\xE9", "\xC3\xA9\xC3\xA9", "\xE9\xE9"},
        {"all replaced", "\xE9t\xE9", "new", "new"},
        {"emptied", "\xE9t\xE9", "", ""},
        {"nothing held", "", "caf\xC3\xA9", "caf\xC3\xA9"},
        // UTF-8 comes back as it is shown, whatever the edit.
        {"utf-8", "caf\xC3\xA9", "caf\xC3\xA9s", "caf\xC3\xA9s"},
        // A repeated letter is matched once, from the start first.
        {"repeat", "\xE9\xE9", "\xC3\xA9\xC3\xA9\xC3\xA9", "\xE9\xE9\xC3\xA9"},
    };
    for (const EditCase& c : cases) EXPECT_EQ(KeptText(c.held, c.shown), c.kept) << c.what;
}

struct CutCase {
    const char* what;
    std::string bytes;
    std::size_t limit;
    std::size_t length;
};

TEST(TextRulesTest, ACutKeepsWholeCharacters) {
    const CutCase cases[] = {
        {"ASCII", "abcdef", 4, 4},
        {"shorter than the limit", "ab", 4, 2},
        {"two-byte letter across the cut", "abc\xC3\xA9", 4, 3},
        {"two-byte letter ending at the cut", "ab\xC3\xA9z", 4, 4},
        {"euro sign cut after one byte", "abc\xE2\x82\xAC", 4, 3},
        {"euro sign cut after two bytes", "ab\xE2\x82\xAC", 4, 2},
        {"emoji cut after three bytes", "a\xF0\x9F\x98\x80", 4, 1},
        // Bytes that are no UTF-8 character even with what follows are Windows-1252 letters.
        {"Windows-1252 letter at the cut", "abc\xE9t", 4, 4},
        {"lead byte without its continuation", "abc\xC3z", 4, 4},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(WholeCharactersLength(c.bytes, c.limit), c.length) << c.what;
    }
}

TEST(TextRulesTest, LoneLineFeedsBecomeCrLf) {
    const TextCase cases[] = {
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\rb"},
        {"\n", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"a\r\n\nb\n", "a\r\n\r\nb\r\n"},
        {"\r\r\n\n\r", "\r\r\n\r\n\r"},
        {"", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(WithCrLf(c.bytes), c.text);
}

}  // namespace
}  // namespace qm
