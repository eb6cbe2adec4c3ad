// The passes over a text take each run of ASCII bytes whole. Here every one of them is held to
// the plain rule, a character at a time, on generated texts: ASCII runs of every length around
// the eight-byte words the scan reads, broken by characters of two to four bytes, stray and cut
// sequences, control characters, NULs and every mix of CR and LF; cuts at every byte, inside a
// character too; and texts that reach the edit limit with each kind of character at the limit.

#include "resources/DialogTemplate.h"
#include "shell/EditLimit.h"
#include "shell/TextRules.h"
#include "shell/script/Transcript.h"
#include "support/PlainTextRules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

using namespace std::string_literals;
using namespace test;

// What a text is made of besides its ASCII runs, a kind to a row: UTF-8 of two to four bytes;
// stray bytes; cut sequences; sequences that are never UTF-8; line ends; control characters,
// the quoted text's own escapes, a NUL and a control character of UTF-8's own.
// clang-format off
const std::string kPieces[] = {
    "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xEF\xBF\xBF",
    "\xE9", "\x80", "\x9F", "\xFF",
    "\xA9", "\xC3", "\xE2\x82", "\xF0\x9F\x98",
    "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
    "\r", "\n", "\r\n", "\n\r",
    "\t", "\x01", "\x7F", "\\", "\"", "\0"s, "\xC2\x85",
};
// clang-format on

// ASCII run lengths: short ones, and each side of one, two and four eight-byte words.
const std::size_t kRunLengths[] = {0, 1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33};

std::string AsciiRun(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> letter(0x20, 0x7E);
    std::string run;
    for (std::size_t i = 0; i < length; ++i) run += static_cast<char>(letter(random));
    return run;
}

std::string GeneratedText(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> parts(0, 8);
    std::uniform_int_distribution<std::size_t> runLength(0, std::size(kRunLengths) - 1);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (std::size_t part = parts(random); part > 0; --part) {
        text += AsciiRun(random, kRunLengths[runLength(random)]);
        text += kPieces[piece(random)];
    }
    text += AsciiRun(random, kRunLengths[runLength(random)]);
    return text;
}

std::vector<std::string> GeneratedTexts() {
    std::mt19937 random(18);
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i) texts.push_back(GeneratedText(random));
    return texts;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = GeneratedTexts();
    return texts;
}

// A text as a failure shows it: quoted, with each byte outside printable ASCII as \xHH.
std::string Shown(std::string_view bytes) { return PlainQuote(bytes); }

TEST(TextPasses, ConvertingATextGivesWhatThePlainRuleGives) {
    for (const std::string& text : Texts()) {
        ASSERT_EQ(PageText(text), PlainPageText(text)) << Shown(text);
        ASSERT_EQ(ControlText(text), PlainControlText(text)) << Shown(text);
        ASSERT_EQ(WithCrLf(text), PlainWithCrLf(text)) << Shown(text);
        ASSERT_EQ(Quote(text), PlainQuote(text)) << Shown(text);
    }
}

TEST(TextPasses, AppendingToAPageKeepsWhatItHolds) {
    std::string page = "<P>";
    std::string expected = page;
    for (const std::string& text : Texts()) {
        AppendPageText(page, text);
        expected += PlainPageText(text);
    }
    EXPECT_TRUE(page == expected);
}

TEST(TextPasses, CutsAtEveryByteGiveWhatThePlainRuleGives) {
    for (const std::string& text : Texts()) {
        for (std::size_t at = 0; at <= text.size() + 1; ++at) {
            ASSERT_EQ(WholeCharactersLength(text, at), PlainWholeCharactersLength(text, at))
                << Shown(text) << " cut at " << at;
            ASSERT_EQ(FirstCharactersLength(text, at), PlainFirstCharactersLength(text, at))
                << Shown(text) << " characters " << at;
        }
    }
}

// What the user may make of a text a control shows: a character typed at any place, one
// deleted or one replaced, each as UTF-8 as the control gives it back.
std::string Edited(std::mt19937& random, std::string shown) {
    static const std::string kTyped[] = {
        "x", "ab", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\r\n"};
    std::vector<std::size_t> starts;  // of each character, and the end
    for (std::size_t at = 0; at < shown.size(); at += ReadCharacter(shown.substr(at)).length) {
        starts.push_back(at);
    }
    starts.push_back(shown.size());
    std::uniform_int_distribution<std::size_t> place(0, starts.size() - 1);
    std::uniform_int_distribution<std::size_t> typed(0, std::size(kTyped) - 1);
    const std::size_t at = place(random);
    const std::size_t length = at + 1 < starts.size() ? starts[at + 1] - starts[at] : 0;
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
        case 0:
            return shown.insert(starts[at], kTyped[typed(random)]);
        case 1:
            return shown.erase(starts[at], length);
        default:
            return shown.replace(starts[at], length, kTyped[typed(random)]);
    }
}

TEST(TextPasses, AControlGivesBackWhatThePlainRuleGivesForAnyEdit) {
    std::mt19937 random(7);
    const std::vector<std::string>& texts = Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string held = HeldText(texts[i]);
        std::vector<std::string> shown = {ControlText(held),
                                          ControlText(texts[texts.size() - 1 - i])};
        for (int edits = 0; edits < 4; ++edits) shown.push_back(Edited(random, shown[0]));
        shown.push_back(Edited(random, shown.back()));
        for (const std::string& each : shown) {
            ASSERT_EQ(KeptText(held, each), PlainKeptText(held, each))
                << Shown(held) << " shown as " << Shown(each);
        }
    }
}

// Texts that run up to the edit limit and past it: ASCII up to a unit or two before the limit,
// then a piece, then more ASCII.
std::vector<std::string> TextsAtTheEditLimit() {
    std::mt19937 random(32767);
    const std::string ascii = AsciiRun(random, kEditTextLimit + 16);
    std::vector<std::string> texts;
    for (const std::string& piece : kPieces) {
        for (std::size_t before = kEditTextLimit - 2; before <= kEditTextLimit; ++before) {
            texts.push_back(ascii.substr(0, before) + piece + ascii.substr(0, 9));
            texts.push_back(ascii.substr(0, before) + piece + piece);
        }
    }
    return texts;
}

TEST(TextPasses, EditsHoldWhatThePlainRuleGivesAtTheLimit) {
    ControlTemplate line;
    line.kind = ControlKind::Edit;
    ControlTemplate paragraph = line;
    paragraph.styles = style::MultiLine;
    std::vector<std::string> texts = TextsAtTheEditLimit();
    texts.insert(texts.end(), Texts().begin(), Texts().end());
    for (const std::string& text : texts) {
        const std::string_view held = std::string_view(text).substr(0, text.find('\0'));
        // Compared whole, but shown only by length: the texts are long.
        ASSERT_TRUE(TextHeldBy(line, text) == PlainCutToEditLimit(held)) << held.size();
        ASSERT_TRUE(TypedText(line, text) == PlainCutToEditLimit(held)) << held.size();
        ASSERT_TRUE(TextHeldBy(paragraph, text) == PlainWithCrLf(held)) << held.size();
        ASSERT_TRUE(TypedText(paragraph, text) == PlainTypedInParagraph(held)) << held.size();
        ASSERT_TRUE(PageText(text) == PlainPageText(text)) << text.size();
    }
}

}  // namespace
}  // namespace qm
