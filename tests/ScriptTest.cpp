#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/Transcript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qm {
namespace {

struct WordsCase {
    const char* line;
    std::vector<std::string> words;
};

const WordsCase kWordsCases[] = {
    {"click 1028", {"click", "1028"}},
    {"  type\t1009   \"My page\"  ", {"type", "1009", "My page"}},
    {"type 1009 \"\"", {"type", "1009", ""}},
    {R"(choose "C:\\PICS\\ME.GIF")", {"choose", "C:\\PICS\\ME.GIF"}},
    {R"(type 1001 "a\r\nb\t\"c\"")", {"type", "1001", "a\r\nb\t\"c\""}},
    {R"(type 1001 "\xE9\x00\x7f")", {"type", "1001", std::string("\xE9\0\x7F", 3)}},
    {"expect items 1021 one \"two words\"", {"expect", "items", "1021", "one", "two words"}},
};

TEST(ScriptWords, SplitsBareWordsAndQuotedTexts) {
    for (const WordsCase& c : kWordsCases) {
        EXPECT_EQ(SplitScriptWords(c.line, 1), c.words) << c.line;
    }
}

TEST(ScriptWords, RefusesWhatDoesNotParse) {
    for (const char* line : {R"(type 1 "open)", R"(type 1 "\q")", R"(type 1 "\x4")",
                             R"(type 1 "a"b)", R"(type 1 a"b")", R"(type 1 "ends in \)"}) {
        try {
            SplitScriptWords(line, 7);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line, 7) << line;
        }
    }
}

TEST(Script, SkipsBlankAndCommentLinesAndCountsEveryLine) {
    std::istringstream input(
        "# a comment with an \"open quote\n\n   \nclick 1028\n  # more\nenter\n");
    Script script(input);
    const std::optional<ScriptLine> first = script.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 4);
    EXPECT_EQ(first->verb, "click");
    EXPECT_EQ(first->Number(0), 1028);
    const std::optional<ScriptLine> second = script.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->number, 6);
    EXPECT_TRUE(second->words.empty());
    EXPECT_FALSE(script.Next());
    EXPECT_EQ(script.nextLineNumber(), 7);
}

TEST(ScriptLine, RefusesMissingWordsAndNonNumbers) {
    const ScriptLine line{3, "select", {"1021", "x"}, "select 1021 x"};
    EXPECT_EQ(line.Number(0), 1021);
    EXPECT_THROW(line.Number(1), ScriptError);
    EXPECT_THROW(line.Word(2), ScriptError);
    EXPECT_THROW(line.ExpectWords(1), ScriptError);
    EXPECT_NO_THROW(line.ExpectWords(2));
}

struct QuoteCase {
    std::string text;
    const char* quoted;
};

const QuoteCase kQuoteCases[] = {
    {"My page", R"("My page")"},
    {"C:\\WEB\\homepage.htm", R"("C:\\WEB\\homepage.htm")"},
    {"say \"hi\"\r\n\tend", R"("say \"hi\"\r\n\tend")"},
    {std::string("\x01\x1F\x7F", 3), R"("\x01\x1F\x7F")"},
    {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
};

TEST(Transcript, QuotesTextsWithTheScriptsEscapes) {
    for (const QuoteCase& c : kQuoteCases) EXPECT_EQ(Quote(c.text), c.quoted);
}

TEST(Transcript, QuotedTextsReadBackAsTheyWere) {
    for (const QuoteCase& c : kQuoteCases) {
        const std::vector<std::string> words = SplitScriptWords("type 1 " + Quote(c.text), 1);
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[2], c.text);
    }
}

}  // namespace
}  // namespace qm
