#include "shell/TextRules.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptError.h"
#include "shell/script/Transcript.h"
#include "support/Utf16Files.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

using test::Utf16File;
using test::Utf16Units;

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
    // As UTF-8, and as UTF-16 (whose mark only the first part has).
    const std::pair<std::string, std::string> kParts[] = {
        {"enter\nesc", "ape\n"},
        {Utf16File(u"enter\nesc", std::endian::little),
         Utf16File(u"ape\n", std::endian::little).substr(2)},
    };
    for (const auto& [first, second] : kParts) {
        PausingInput bytes(first, second);
        std::istream input(&bytes);
        Script script(input);
        std::vector<std::string> verbs;
        while (const std::optional<ScriptLine> line = script.Next()) verbs.push_back(line->verb);
        // The pause ends the line that it cuts.
        EXPECT_EQ(verbs, (std::vector<std::string>{"enter", "esc", "ape"})) << first;
    }
}

// What a script file gives: the text of each action's line, and the line and message of the
// ScriptError that ends the reading, if one does.
struct ReadScript {
    std::vector<std::string> lines;
    std::string error;
};

ReadScript ReadWhole(const std::string& file) {
    std::istringstream input(file);
    Script script(input);
    ReadScript read;
    try {
        while (const std::optional<ScriptLine> line = script.Next())
            read.lines.push_back(line->text);
    } catch (const ScriptError& error) {
        read.error = std::to_string(error.line) + ": " + error.message;
    }
    return read;
}

struct EncodingCase {
    const char* what;
    std::string file;
    ReadScript read;
};

// A recording as a text editor saves it again: CR LF line ends, a letter outside ASCII and a
// character outside the Basic Multilingual Plane, and a last line without a line end.
const std::string kSaved =
    "# Saved again\r\nclick 1028\r\ntype 1009 \"J\xC3\xBCrgen \xF0\x9F\x98\x80\"\r\nenter";
const std::vector<std::string> kSavedLines{"click 1028",
                                           "type 1009 \"J\xC3\xBCrgen \xF0\x9F\x98\x80\"", "enter"};

const EncodingCase kEncodingCases[] = {
    {"UTF-8", kSaved, {kSavedLines, ""}},
    {"UTF-8 with a mark", "\xEF\xBB\xBF" + kSaved, {kSavedLines, ""}},
    {"UTF-16 LE", Utf16File(Utf16Units(kSaved), std::endian::little), {kSavedLines, ""}},
    {"UTF-16 BE", Utf16File(Utf16Units(kSaved), std::endian::big), {kSavedLines, ""}},
    {"UTF-16 LE byte by byte",
     std::string("\xFF\xFE"
                 "e\0n\0t\0e\0r\0 \0\xFC\0\x3D\xD8\x00\xDE\r\0\n\0",
                 24),
     {{"enter \xC3\xBC\xF0\x9F\x98\x80"}, ""}},
    {"only a UTF-8 mark", "\xEF\xBB\xBF", {}},
    {"only a UTF-16 mark", "\xFE\xFF", {}},
    // A mark anywhere else is a character of the text.
    {"a mark after the start",
     "enter\n\xEF\xBB\xBF"
     "enter\n",
     {{"enter",
       "\xEF\xBB\xBF"
       "enter"},
      ""}},
    {"a second mark in UTF-16",
     Utf16File(u"\uFEFFenter\n", std::endian::little),
     {{"\xEF\xBB\xBF"
       "enter"},
      ""}},
    // Bytes that start as a mark does begin the first line.
    {"a character that starts as the UTF-8 mark", "\xEF\xBC\xA1 1\n", {{"\xEF\xBC\xA1 1"}, ""}},
    {"the first two bytes of the UTF-8 mark", "\xEF\xBB", {{"\xEF\xBB"}, ""}},
    {"a byte that starts as a UTF-16 mark", "\xFE\xFD 1\n", {{"\xFE\xFD 1"}, ""}},
    // A broken UTF-16 file is read up to its fault, which is told with its line and place.
    {"UTF-16 of an odd length",
     Utf16File(u"click 1\n", std::endian::little) + "e",
     {{"click 1"},
      "2: the UTF-16 text has an odd number of bytes (19), so its last character is cut"}},
    {"a lone low surrogate",
     Utf16File(u"click 1\ntype 1 \"a\xDC00\"\n", std::endian::big),
     {{"click 1"}, "2: the UTF-16 text has a lone surrogate at byte offset 36"}},
    {"a high surrogate before a letter",
     Utf16File(u"enter\n\xD83Dx\n", std::endian::little),
     {{"enter"}, "2: the UTF-16 text has a lone surrogate at byte offset 14"}},
    {"a high surrogate at the end",
     Utf16File(u"enter\n\xD83D", std::endian::big),
     {{"enter"}, "2: the UTF-16 text has a lone surrogate at byte offset 14"}},
    {"a pair cut by the end",
     Utf16File(u"enter\n\xD83D", std::endian::little) + '\xDE',
     {{"enter"},
      "2: the UTF-16 text has an odd number of bytes (17), so its last character is cut"}},
};

TEST(Script, ReadsAMarkAtTheStartAndUtf16AsItsText) {
    for (const EncodingCase& c : kEncodingCases) {
        const ReadScript read = ReadWhole(c.file);
        EXPECT_EQ(read.lines, c.read.lines) << c.what;
        EXPECT_EQ(read.error, c.read.error) << c.what;
    }
}

// A UTF-16 file is read 64 KiB at a time: the pair that the end of the first read cuts, and
// the line that runs on past it, come through whole.
TEST(Script, ReadsUtf16WholeAcrossItsReads) {
    std::string line = "type 1 \"x";
    for (int count = 0; count < 20000; ++count) line += "\xF0\x9F\x98\x80";
    line += '"';
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        const ReadScript read = ReadWhole(Utf16File(Utf16Units(line + "\r\nenter\r\n"), order));
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.lines, (std::vector<std::string>{line, "enter"}));
    }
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
    {"UTF-8 with its mark",
     "\xEF\xBB\xBF"
     "click 1028\n",
     true},
    {"UTF-16 LE with its mark",
     Utf16File(Utf16Units("click 1028\r\ntype 1 \"caf\xC3\xA9\"\r\n"), std::endian::little), true},
    {"UTF-16 BE with its mark", Utf16File(u"click 1028\r\n", std::endian::big), true},
    {"a UTF-16 mark before a NUL",
     Utf16File(std::u16string(1, u'\0') + u"enter", std::endian::little), false},
    {"a UTF-16 mark before control characters",
     Utf16File(u"\x01\x02\x03\x04\x05", std::endian::big), false},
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
