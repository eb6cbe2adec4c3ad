#include "shell/script/Script.h"

#include "shell/Interruption.h"
#include "shell/script/ScriptError.h"
#include "shell/script/Utf16Input.h"

#include "shell/TextRules.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace qm {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Whether a byte below 0x80 belongs in a text: printable, or a blank or line break.
bool IsTextAscii(unsigned char byte) {
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\r';
}

// A byte-order mark that a text editor may write at the start of a file, and the order of a
// UTF-16 text's bytes that it tells; a UTF-8 one tells none.
struct ByteOrderMark {
    std::string_view bytes;
    std::optional<Utf16Order> utf16;
};

constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xEF\xBB\xBF", std::nullopt},
    {"\xFF\xFE", Utf16Order::LittleEndian},
    {"\xFE\xFF", Utf16Order::BigEndian},
};

// Whether UTF-8 text (or what passes for it) looks like a script; see LooksLikeScriptText.
bool LooksLikeUtf8ScriptText(std::string_view start) {
    std::size_t strange = 0;
    for (std::size_t at = 0; at < start.size();) {
        // A run of ASCII is looked at byte by byte, with no character to read.
        for (const std::size_t end = at + AsciiLength(start.substr(at)); at < end; ++at) {
            const auto byte = static_cast<unsigned char>(start[at]);
            if (byte == 0) return false;
            if (!IsTextAscii(byte)) ++strange;
        }
        if (at == start.size()) break;
        const TextCharacter character = ReadCharacter(start.substr(at));
        // A byte outside ASCII read on its own is no part of valid UTF-8; but a sequence cut by
        // the end of what was looked at is not held against the file.
        const bool utf8 = character.length > 1;
        const bool cutAtTheEnd = start.size() - at < 4;
        if (!utf8 && !cutAtTheEnd) ++strange;
        at += character.length;
    }
    // Old recordings may hold a few bytes of another encoding; a binary file is full of them.
    return strange * 4 <= start.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escape that follows a backslash in a quoted text, as the character it stands for; `at` is
// on the backslash and is left on the escape's last character.
char ReadEscape(std::string_view line, std::size_t& at, std::int64_t lineNumber) {
    switch (line[++at]) {
        case '\\':
            return '\\';
        case '"':
            return '"';
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'x': {
            const int high = at + 1 < line.size() ? HexDigit(line[at + 1]) : -1;
            const int low = at + 2 < line.size() ? HexDigit(line[at + 2]) : -1;
            if (high < 0 || low < 0) {
                throw ScriptError{lineNumber, "\\x needs two hexadecimal digits"};
            }
            at += 2;
            return static_cast<char>(high * 16 + low);
        }
        default:
            throw ScriptError{lineNumber,
                              std::string("unknown escape \\") + line[at] + " in a text"};
    }
}

// Reads the quoted text that starts at `at` (on its opening quote); leaves `at` after the
// closing quote. The bytes between escapes are taken a run at a time.
std::string ReadQuoted(std::string_view line, std::size_t& at, std::int64_t lineNumber) {
    std::string text;
    for (++at; at < line.size(); ++at) {
        const std::size_t start = at;
        while (at < line.size() && line[at] != '"' && line[at] != '\\') ++at;
        text += line.substr(start, at - start);
        if (at == line.size()) break;
        if (line[at] == '"') {
            ++at;
            return text;
        }
        if (at + 1 == line.size()) break;
        text += ReadEscape(line, at, lineNumber);
    }
    throw ScriptError{lineNumber, "a quoted text is not closed"};
}

}  // namespace

std::string HoldsNoActions(const std::string& path) { return "'" + path + "' holds no actions"; }

std::string FolderUnusable(const std::string& folder, const std::string& reason) {
    return "the folder '" + folder + "' that the script was recorded in cannot be used: " + reason;
}

bool LooksLikeScriptText(std::string_view start) {
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (!mark.utf16 || !start.starts_with(mark.bytes)) continue;
        // What it holds up to a fault, which the reading then tells with its place.
        std::string text;
        AppendUtf8OfUtf16(text, start.substr(mark.bytes.size()), *mark.utf16);
        return LooksLikeUtf8ScriptText(text);
    }
    return LooksLikeUtf8ScriptText(start);
}

std::vector<std::string> SplitScriptWords(std::string_view line, std::int64_t lineNumber) {
    std::vector<std::string> words;
    // Room for a verb and the words of most lines, taken once.
    words.reserve(4);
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
        words.emplace_back(line.substr(start, at - start));
    }
}

Script::Script(std::istream& input) : input_(input) {}

Script::~Script() = default;

void Script::BeforeWaiting(std::function<void()> beforeWaiting) {
    beforeWaiting_ = std::move(beforeWaiting);
}

Script::LinePart Script::ReadLinePart(std::string& text, std::size_t room) {
    std::istream& lines = Lines();
    const std::size_t before = text.size();
    text.resize(before + room);
    // The stream's own line reading takes the bytes a buffer at a time; it ends the bytes it
    // stores with a NUL, for which the string's terminator leaves room.
    lines.getline(text.data() + before, static_cast<std::streamsize>(room) + 1);
    const auto extracted = static_cast<std::size_t>(lines.gcount());
    if (lines.eof()) {
        text.resize(before + extracted);
        return LinePart::AtEndOfInput;
    }
    if (lines.fail()) {
        lines.clear();
        text.resize(before + extracted);
        return LinePart::Full;
    }
    // What was taken includes the line feed.
    text.resize(before + extracted - 1);
    return LinePart::Ended;
}

bool Script::ReadNextLine(std::string& text) {
    text.clear();
    // Nothing held means that the read goes to the input, which may make it wait. Nothing is
    // written while a line is read, so what was written before it is all there is to flush.
    // That comes before the look for a request to end the run: a reader who ends the run on
    // seeing those lines may ask as they are written.
    if (beforeWaiting_ && Lines().rdbuf()->in_avail() <= 0) beforeWaiting_();
    ThrowIfInterrupted();
    // The input may go on after an end that a terminal or an interrupted read gave.
    Lines().clear();
    if (!lookedForMark_) {
        lookedForMark_ = true;
        TakeByteOrderMark(text);
    }
    constexpr std::size_t kFirstRoom = 256;
    while (true) {
        const std::size_t room =
            std::min(std::max(text.size(), kFirstRoom), kLongestLine - text.size());
        const LinePart part = ReadLinePart(text, room);
        if (part == LinePart::Ended) {
            lineCutOff_ = false;
            return true;
        }
        if (part == LinePart::AtEndOfInput) break;
        if (text.size() == kLongestLine) {
            throw ScriptError{nextLineNumber(), "the line is longer than 1 MiB"};
        }
    }
    // A signal that breaks off the wait for input ends it too: that is not the script's end.
    ThrowIfInterrupted();
    // Nor is a fault of a UTF-16 input, which ends its text where it is.
    if (utf16_ && !utf16_->problem().empty()) {
        throw ScriptError{nextLineNumber(), utf16_->problem()};
    }
    lineCutOff_ = true;
    return !text.empty();
}

void Script::TakeByteOrderMark(std::string& text) {
    std::streambuf& bytes = *input_.rdbuf();
    const auto isNext = [&bytes](char byte) {
        return bytes.sgetc() == std::char_traits<char>::to_int_type(byte);
    };
    // The marks start with different bytes: the first byte tells which one it may be.
    const auto* mark = std::ranges::find_if(kByteOrderMarks, [&](const ByteOrderMark& candidate) {
        return isNext(candidate.bytes[0]);
    });
    if (mark == std::end(kByteOrderMarks)) return;
    std::size_t taken = 0;
    for (; taken < mark->bytes.size() && isNext(mark->bytes[taken]); ++taken) bytes.sbumpc();
    if (taken < mark->bytes.size()) {
        text.assign(mark->bytes.substr(0, taken));
    } else if (mark->utf16) {
        utf16_ = std::make_unique<Utf16Input>(bytes, *mark->utf16, mark->bytes.size());
    }
}

std::istream& Script::Lines() const { return utf16_ ? utf16_->stream() : input_; }

std::optional<ScriptLine> Script::Next() {
    if (readAhead_) return std::exchange(readAhead_, std::nullopt);
    return ReadAction();
}

bool Script::AtEnd() {
    if (!readAhead_) readAhead_ = ReadAction();
    return !readAhead_;
}

std::optional<ScriptLine> Script::ReadAction() {
    while (ReadNextLine(line_)) {
        ++lineNumber_;
        const std::size_t first = line_.find_first_not_of(" \t\r");
        if (first == std::string::npos || line_[first] == '#') continue;
        if (line_.ends_with('\r')) line_.pop_back();
        // The older of the two recent lines gives its room to the newest.
        std::swap(recent_[0], recent_[1]);
        recent_[1].number = lineNumber_;
        recent_[1].text.assign(line_);
        recent_[1].cutOff = lineCutOff_;
        std::vector<std::string> words = SplitScriptWords(line_, lineNumber_);
        ScriptLine line{lineNumber_, std::move(words.front()), {}, line_};
        words.erase(words.begin());
        line.words = std::move(words);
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
