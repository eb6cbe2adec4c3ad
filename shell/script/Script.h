#pragma once

#include <cstddef>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// One action of the user: its verb and its words, with quoted texts already unescaped.
struct ScriptLine {
    int number = 0;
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
// \\ \" \r \n \t \xHH.
class Script {
public:
    explicit Script(std::istream& input);

    // The next action, or nothing at the end of the script.
    std::optional<ScriptLine> Next();
    // Whether no action is left. Reads ahead to the next action, which Next() then returns.
    bool AtEnd();
    // The number that the line after the last one read would have.
    int nextLineNumber() const { return lineNumber_ + 1; }

    // The longest line read; a longer one is a ScriptError rather than a claim on all memory.
    static constexpr std::size_t kLongestLine = 1024 * 1024;

private:
    std::optional<ScriptLine> ReadAction();

    // Reads the next line, without its line end, into `text`; false at the end of the input.
    bool ReadLine(std::string& text);

    std::istream& input_;
    int lineNumber_ = 0;
    std::optional<ScriptLine> readAhead_;
};

// The script file at `path`, open for reading; a std::runtime_error says why it cannot be, as
// "cannot read PATH: REASON". Only a regular file is opened: a pipe or a device is refused.
std::ifstream OpenScriptFile(const std::string& path);

// Splits one line into words; a ScriptError names `lineNumber` when it does not parse.
std::vector<std::string> SplitScriptWords(const std::string& line, int lineNumber);

}  // namespace qm
