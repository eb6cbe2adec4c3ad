#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct ScriptError;
class Utf16Input;

// One action of the user: its verb and its words, with quoted texts already unescaped.
struct ScriptLine {
    std::int64_t number = 0;
    std::string verb;
    std::vector<std::string> words;
    std::string text;  // the line as written, without its line end

    // Word `index` as a number; a ScriptError when it is missing or not a number.
    int Number(std::size_t index) const;
    // Word `index`; a ScriptError when it is missing.
    const std::string& Word(std::size_t index) const;
    // A ScriptError unless the line has exactly `count` words.
    void ExpectWords(std::size_t count) const;
};

// The user's actions, one a line. Blank lines and lines starting with '#' are skipped. Words are
// separated by blanks; a text is a bare word or a double-quoted string with the escapes
// \\ \" \r \n \t \xHH. A byte-order mark at the very start of the input, as text editors
// write, is no part of it; a UTF-16 one has the rest read as UTF-16.
class Script {
public:
    explicit Script(std::istream& input);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Called before each read that may have to wait for more of the script (one from a pipe or
    // a terminal, whose writer may wait for what the run has done so far).
    void BeforeWaiting(std::function<void()> beforeWaiting);

    // The next action, or nothing at the end of the script.
    std::optional<ScriptLine> Next();
    // Whether no action is left. Reads ahead to the next action, which Next() then returns.
    bool AtEnd();
    // The verb of the action that Next() returns; only once AtEnd() has said there is one.
    const std::string& NextVerb() const { return readAhead_->verb; }
    // The number that the line after the last one read would have.
    std::int64_t nextLineNumber() const { return lineNumber_ + 1; }

    // What is wrong, for the user: the error's message and, where the error is on a line that
    // was read, that line quoted (cut at 80 characters); where that line is the last one and
    // has no line break, that the file seems to be cut off.
    std::string Explain(const ScriptError& error) const;

    // The longest line read; a longer one is a ScriptError rather than a claim on all memory.
    static constexpr std::size_t kLongestLine = std::size_t{1024} * 1024;

private:
    // A line as read, for the words of an error on it.
    struct ReadLine {
        std::int64_t number = 0;
        std::string text;
        bool cutOff = false;  // the input ended within it
    };

    std::optional<ScriptLine> ReadAction();

    // Reads the next line, without its line end, into `text`; false at the end of the input.
    bool ReadNextLine(std::string& text);
    // Takes a byte-order mark from the start of the input. Bytes that start like one but are
    // none are left in `text`, as the start of the first line.
    void TakeByteOrderMark(std::string& text);
    // Where the lines are read from: the input, or the text of a UTF-16 one.
    std::istream& Lines() const;
    // Reads into `text` up to its end or `room` more bytes, whichever comes first.
    enum class LinePart { Ended, Full, AtEndOfInput };
    LinePart ReadLinePart(std::string& text, std::size_t room);
    const ReadLine* Recent(std::int64_t number) const;

    std::istream& input_;
    bool lookedForMark_ = false;
    std::unique_ptr<Utf16Input> utf16_;  // the input read as UTF-16, after a mark that says so
    std::function<void()> beforeWaiting_;
    std::int64_t lineNumber_ = 0;
    bool lineCutOff_ = false;  // the last line read has no line break
    std::optional<ScriptLine> readAhead_;
    std::string line_;  // the line being read, its room kept from line to line
    // The last two actions read: an error may be on the line read ahead or on the one before.
    std::array<ReadLine, 2> recent_;
};

// Splits one line into words; a ScriptError names `lineNumber` when it does not parse.
// The verb comes first.
std::vector<std::string> SplitScriptWords(std::string_view line, std::int64_t lineNumber);

// The words for a script with no action in it, the same wherever they are told.
std::string HoldsNoActions(const std::string& path);
// The words for a script whose `folder` line names a folder that cannot be used, and why.
std::string FolderUnusable(const std::string& folder, const std::string& reason);

// Whether the start of a file (its first 64 KiB, say) is text that a script could be: no NUL,
// and mostly printable ASCII and valid UTF-8; after a UTF-16 byte-order mark, the text it holds
// looked at so.
bool LooksLikeScriptText(std::string_view start);

}  // namespace qm
