#include "shell/script/Script.h"

#include "shell/Interruption.h"
#include "shell/script/ScriptError.h"

#include "shell/TextRules.h"

#include <charconv>
#include <utility>

namespace qm {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the quoted text that starts at `at` (on its opening quote); leaves `at` after the
// closing quote.
std::string ReadQuoted(const std::string& line, std::size_t& at, std::int64_t lineNumber) {
    std::string text;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++at == line.size()) break;
        switch (line[at]) {
            case '\\':
                text += '\\';
                break;
            case '"':
                text += '"';
                break;
            case 'r':
                text += '\r';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'x': {
                const int high = at + 1 < line.size() ? HexDigit(line[at + 1]) : -1;
                const int low = at + 2 < line.size() ? HexDigit(line[at + 2]) : -1;
                if (high < 0 || low < 0) {
                    throw ScriptError{lineNumber, "\\x needs two hexadecimal digits"};
                }
                text += static_cast<char>(high * 16 + low);
                at += 2;
                break;
            }
            default:
                throw ScriptError{lineNumber,
                                  std::string("unknown escape \\") + line[at] + " in a text"};
        }
    }
    throw ScriptError{lineNumber, "a quoted text is not closed"};
}

}  // namespace

std::string HoldsNoActions(const std::string& path) { return "'" + path + "' holds no actions"; }

std::string FolderUnusable(const std::string& folder, const std::string& reason) {
    return "the folder '" + folder + "' that the script was recorded in cannot be used: " + reason;
}

bool LooksLikeScriptText(std::string_view start) {
    std::size_t strange = 0;
    for (std::size_t at = 0; at < start.size();) {
        const auto byte = static_cast<unsigned char>(start[at]);
        if (byte == 0) return false;
        const TextCharacter character = ReadCharacter(start.substr(at));
        const bool printable = byte >= 0x20 && byte < 0x7F;
        const bool lineBlank = byte == '\t' || byte == '\n' || byte == '\r';
        // A byte outside ASCII read on its own is no part of valid UTF-8.
        const bool utf8 = character.length > 1;
        // A sequence cut by the end of what was looked at is not held against the file.
        const bool cutAtTheEnd = byte >= 0x80 && start.size() - at < 4;
        if (!printable && !lineBlank && !utf8 && !cutAtTheEnd) ++strange;
        at += character.length;
    }
    // Old recordings may hold a few bytes of another encoding; a binary file is full of them.
    return strange * 4 <= start.size();
}

std::vector<std::string> SplitScriptWords(const std::string& line, std::int64_t lineNumber) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size()) return words;
        if (line[at] == '"') {
            words.push_back(ReadQuoted(line, at, lineNumber));
            if (at < line.size() && !IsBlank(line[at])) {
                throw ScriptError{lineNumber, "a quoted text must be followed by a blank"};
            }
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) {
            if (line[at] == '"') throw ScriptError{lineNumber, "a quote inside a bare word"};
            ++at;
        }
        words.push_back(line.substr(start, at - start));
    }
}

Script::Script(std::istream& input) : input_(input) {}

void Script::BeforeWaiting(std::function<void()> beforeWaiting) {
    beforeWaiting_ = std::move(beforeWaiting);
}

int Script::ReadByte(std::streambuf& bytes) {
    // Nothing held means that the next read goes to the input, which may make it wait.
    if (beforeWaiting_ && bytes.in_avail() <= 0) beforeWaiting_();
    return bytes.sbumpc();
}

bool Script::ReadNextLine(std::string& text) {
    text.clear();
    ThrowIfInterrupted();
    std::streambuf& bytes = *input_.rdbuf();
    for (int c = ReadByte(bytes); c != std::char_traits<char>::eof(); c = ReadByte(bytes)) {
        if (c == '\n') {
            lineCutOff_ = false;
            return true;
        }
        if (text.size() == kLongestLine) {
            throw ScriptError{nextLineNumber(), "the line is longer than 1 MiB"};
        }
        text.push_back(static_cast<char>(c));
    }
    // A signal that breaks off the wait for input ends it too: that is not the script's end.
    ThrowIfInterrupted();
    lineCutOff_ = true;
    return !text.empty();
}

std::optional<ScriptLine> Script::Next() {
    if (readAhead_) return std::exchange(readAhead_, std::nullopt);
    return ReadAction();
}

bool Script::AtEnd() {
    if (!readAhead_) readAhead_ = ReadAction();
    return !readAhead_;
}

std::optional<ScriptLine> Script::ReadAction() {
    std::string text;
    while (ReadNextLine(text)) {
        ++lineNumber_;
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        if (text.ends_with('\r')) text.pop_back();
        recent_[0] = std::exchange(recent_[1], ReadLine{lineNumber_, text, lineCutOff_});
        std::vector<std::string> words = SplitScriptWords(text, lineNumber_);
        ScriptLine line{lineNumber_, std::move(words.front()), {}, std::move(text)};
        line.words.assign(std::make_move_iterator(words.begin() + 1),
                          std::make_move_iterator(words.end()));
        return line;
    }
    return std::nullopt;
}

const Script::ReadLine* Script::Recent(std::int64_t number) const {
    for (const ReadLine& line : recent_) {
        if (line.number == number && number != 0) return &line;
    }
    return nullptr;
}

std::string Script::Explain(const ScriptError& error) const {
    std::string words = error.message;
    const ReadLine* line = Recent(error.line);
    if (line == nullptr) return words;
    constexpr std::size_t kShownCharacters = 80;
    const std::size_t shown = FirstCharactersLength(line->text, kShownCharacters);
    words += ", in the line '" + line->text.substr(0, shown) +
             (shown < line->text.size() ? "...'" : "'");
    if (line->cutOff) words += "; the file seems to be cut off there, for it ends in that line";
    return words;
}
int ScriptLine::Number(std::size_t index) const {
    const std::string& word = Word(index);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw ScriptError{number, "\"" + word + "\" is not a number"};
    }
    return value;
}

const std::string& ScriptLine::Word(std::size_t index) const {
    if (index >= words.size()) throw ScriptError{number, verb + ": a word is missing"};
    return words[index];
}

void ScriptLine::ExpectWords(std::size_t count) const {
    if (words.size() != count) {
        throw ScriptError{
            number, verb + " takes " + std::to_string(count) + " word" + (count == 1 ? "" : "s")};
    }
}

}  // namespace qm
