#include "shell/TextRules.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/Transcript.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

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
    // Escapes at both ends of a long run, and two escapes in a row.
    {R"(type 1 "\tBullet item 12, with a few words\\\"")",
     {"type", "1", "\tBullet item 12, with a few words\\\""}},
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

// A line is read a part at a time, each part as long as what came before it: lines on either
// side of where the parts end (256, 512 and 1024 bytes), each with every kind of line end, the
// last one at the end of the input.
TEST(Script, ReadsLinesOfEveryLengthWhole) {
    constexpr std::size_t kQuoting = std::string_view("type 1 \"\"").size();
    for (const std::size_t length : std::initializer_list<std::size_t>{
             0, 1, 255, 256, 257, 511, 512, 513, 1023, 1024, 1025, 4100}) {
        const std::string word(length - std::min(length, kQuoting), 'x');
        const std::string text = "type 1 \"" + word + "\"";
        for (const std::string_view end : {"\n", "\r\n", ""}) {
            const bool last = end.empty();
            std::istringstream input(text + std::string(end) + (last ? "" : "enter\n"));
            Script script(input);
            const std::optional<ScriptLine> line = script.Next();
            ASSERT_TRUE(line) << length;
            EXPECT_EQ(line->text, text) << length;
            EXPECT_EQ(line->Word(1), word) << length;
            if (!last) {
                const std::optional<ScriptLine> next = script.Next();
                ASSERT_TRUE(next) << length;
                EXPECT_EQ(next->number, 2) << length;
                EXPECT_EQ(next->verb, "enter") << length;
            }
            EXPECT_FALSE(script.Next()) << length;
        }
    }
}

// Input that ends for a while and then goes on, as a terminal's does after Ctrl+D.
class PausingInput final : public std::streambuf {
public:
    PausingInput(std::string first, std::string second)
        : parts_{std::move(first), std::move(second)} {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (paused_ || next_ == parts_.size()) {
            paused_ = false;
            return traits_type::eof();
        }
        std::string& part = parts_[next_++];
        setg(part.data(), part.data(), part.data() + part.size());
        paused_ = true;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> parts_;
    std::size_t next_ = 0;
    bool paused_ = false;
};

TEST(Script, ReadsOnWhereTheInputGoesOnAfterAnEnd) {
    PausingInput bytes("enter\nesc", "ape\n");
    std::istream input(&bytes);
    Script script(input);
    std::vector<std::string> verbs;
    while (const std::optional<ScriptLine> line = script.Next()) verbs.push_back(line->verb);
    // The pause ends the line that it cuts.
    EXPECT_EQ(verbs, (std::vector<std::string>{"enter", "esc", "ape"}));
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
    {"caf\xC3\xA9 \xE2\x82\xAC", "\"caf\xC3\xA9 \xE2\x82\xAC\""},
    // Windows-1252 bytes, and UTF-8 that is cut, overlong or a surrogate: no part of UTF-8.
    {"caf\xE9 \x80", R"("caf\xE9 \x80")"},
    {"\xE2\x82 end", R"("\xE2\x82 end")"},
    {"\xC0\xAF \xED\xA0\x80", R"("\xC0\xAF \xED\xA0\x80")"},
    // A control character of UTF-8's own, and a NUL inside a text.
    {"\xC2\x85", R"("\xC2\x85")"},
    {std::string("a\0b", 3), R"("a\x00b")"},
};

// Whether every byte belongs to a well-formed UTF-8 sequence.
bool IsStrictUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const TextCharacter character = ReadCharacter(bytes.substr(at));
        if (character.length == 1 && static_cast<unsigned char>(bytes[at]) >= 0x80) return false;
        at += character.length;
    }
    return true;
}

TEST(Transcript, QuotesTextsWithTheScriptsEscapesAsValidUtf8) {
    for (const QuoteCase& c : kQuoteCases) {
        EXPECT_EQ(Quote(c.text), c.quoted);
        EXPECT_TRUE(IsStrictUtf8(Quote(c.text))) << c.quoted;
    }
}

TEST(Transcript, QuotedTextsReadBackAsTheyWere) {
    for (const QuoteCase& c : kQuoteCases) {
        const std::vector<std::string> words = SplitScriptWords("type 1 " + Quote(c.text), 1);
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[2], c.text);
    }
}

struct ExplainCase {
    const char* what;
    std::string script;
    std::string message;  // Explain's words for an error on the script's one action
};

const std::string kLongLine = "type 1009 \"" + std::string(90, 'x') + "\"";

const ExplainCase kExplainCases[] = {
    {"a line that ends", "# c\nclick 1099\n", "wrong, in the line 'click 1099'"},
    {"a line cut off at the end of the file", "# c\nclick 10",
     "wrong, in the line 'click 10'; the file seems to be cut off there, for it ends in that line"},
    {"a long line, cut at 80 characters", kLongLine + "\n",
     "wrong, in the line '" + kLongLine.substr(0, 80) + "...'"},
    {"80 characters of UTF-8, two bytes each", "\xC3\xA9" + std::string(79, 'x') + "\n",
     "wrong, in the line '\xC3\xA9" + std::string(79, 'x') + "'"},
};

TEST(Script, ExplainsAnErrorWithItsLineAndWhetherTheFileIsCutOff) {
    for (const ExplainCase& c : kExplainCases) {
        std::istringstream input(c.script);
        Script script(input);
        const std::optional<ScriptLine> line = script.Next();
        ASSERT_TRUE(line) << c.what;
        EXPECT_EQ(script.Explain(ScriptError{line->number, "wrong"}), c.message) << c.what;
    }
    // An error past the last line has no line to quote.
    std::istringstream input("click 1\n");
    Script script(input);
    script.Next();
    EXPECT_EQ(script.Explain(ScriptError{script.nextLineNumber(), "ended"}), "ended");
}

TEST(Script, AnUnclosedQuoteAtTheEndOfAFileIsCalledCutOff) {
    std::istringstream input("enter\ntype 1009 \"half a ti");
    Script script(input);
    script.Next();
    try {
        script.Next();
        ADD_FAILURE() << "a line that does not parse was read";
    } catch (const ScriptError& error) {
        EXPECT_EQ(script.Explain(error),
                  "a quoted text is not closed, in the line 'type 1009 \"half a ti'; the file "
                  "seems to be cut off there, for it ends in that line");
    }
}

struct TextCase {
    const char* what;
    std::string start;
    bool text;
};

const TextCase kTextCases[] = {
    {"a recording", "# Recorded\nfolder \"/home/jane/web\"\r\nclick 1028\ttype 1 \"caf\xC3\xA9\"\n",
     true},
    {"an old recording with a few Latin-1 bytes", "type 1001 \"caf\xE9 \x80 na\xEFve\"\n", true},
    {"a UTF-8 sequence cut by the end of what is looked at", "enter\n\xE2\x82", true},
    {"nothing", "", true},
    {"a NUL", std::string("enter\n\0", 7), false},
    {"mostly bytes of no text",
     "\x89PNG\x1A\x01\x02\xFF\xFE\x80\x81\x90"
     "enter",
     false},
};

TEST(Script, TellsTextFromWhatIsNoScript) {
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(LooksLikeScriptText(c.start), c.text) << c.what;
    }
}

// A stream that takes nothing, and says why as a full disk does.
class FullDiskBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

// The system's reason of the TranscriptWriteError that `call` throws, or 0 when it throws none.
int WriteErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TranscriptWriteError& error) {
        return error.error;
    }
    return 0;
}

// A transcript that lost lines tells why at every later line and flush, not only at the first
// write that failed, whose error a writer of the toolkit's messages cannot tell.
TEST(Transcript, AWriteErrorIsToldAgainAtEveryLaterLineAndFlush) {
    FullDiskBuffer full;
    std::ostream output(&full);
    Transcript transcript(output);
    transcript.Line("dialog 202 \"Quillmaker\" focus=1028");
    EXPECT_EQ(WriteErrorOf([&] { transcript.Flush(); }), ENOSPC);
    EXPECT_EQ(WriteErrorOf([&] { transcript.Flush(); }), ENOSPC);
    EXPECT_EQ(WriteErrorOf([&] { transcript.Line("end 202 2"); }), ENOSPC);
}

}  // namespace
}  // namespace qm
