#include "shell/TextRules.h"

#include <gtest/gtest.h>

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
        // One byte that is not UTF-8 makes the whole text Windows-1252, valid sequences too.
        {"\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9"},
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

TEST(TextRulesTest, TextStopsAtTheFirstNul) {
    EXPECT_EQ(ControlText("before\0after"s), "before");
    EXPECT_EQ(ControlText("\0"s), "");
    // The cut comes first: what follows the NUL cannot make the text Windows-1252.
    EXPECT_EQ(ControlText("caf\xC3\xA9\0\xE9"s), "caf\xC3\xA9");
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
