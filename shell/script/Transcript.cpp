#include "shell/script/Transcript.h"

#include "shell/Interruption.h"
#include "shell/TextRules.h"

#include <algorithm>
#include <cerrno>

namespace qm {

namespace {

bool IsControlCharacter(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void AppendHexEscapes(std::string& quoted, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        quoted += "\\x";
        quoted += kHex[byte >> 4];
        quoted += kHex[byte & 0xF];
    }
}

// The named escape of a character, or null.
const char* NamedEscape(char c) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '"':
            return "\\\"";
        case '\r':
            return "\\r";
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

// The number of bytes at the start of `text` that stand for themselves in a quoted text:
// printable ASCII but for the two that a quoted text escapes.
std::size_t PlainLength(std::string_view text) {
    const auto* end = std::find_if(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte > 0x7E || c == '\\' || c == '"';
    });
    return static_cast<std::size_t>(end - text.begin());
}

}  // namespace

std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t plain = PlainLength(text.substr(at));
        quoted += text.substr(at, plain);
        at += plain;
        if (at == text.size()) break;
        if (const char* escape = NamedEscape(text[at])) {
            quoted += escape;
            ++at;
            continue;
        }
        const TextCharacter character = ReadCharacter(text.substr(at));
        const std::string_view bytes = text.substr(at, character.length);
        // A byte outside ASCII that is read on its own is no part of valid UTF-8.
        const bool validUtf8 = character.length > 1 || static_cast<unsigned char>(bytes[0]) < 0x80;
        if (!validUtf8 || IsControlCharacter(character.code)) {
            AppendHexEscapes(quoted, bytes);
        } else {
            quoted += bytes;
        }
        at += character.length;
    }
    quoted += '"';
    return quoted;
}

Transcript::Transcript(std::ostream& output, TranscriptFlushing flushing)
    : output_(output), flushing_(flushing) {
    if (output_.rdbuf() != nullptr) held_.reserve(kHeldBytes);
}

Transcript::~Transcript() {
    try {
        Flush();
    } catch (...) {
        // Unwinding already: what ends the run is told by whoever catches it.
    }
}

void Transcript::Line(std::string_view text) {
    if (output_.rdbuf() == nullptr) return;
    if (error_ != 0) throw TranscriptWriteError{error_};
    held_.append(text).push_back('\n');
    if (flushing_ == TranscriptFlushing::EachLine || held_.size() >= kHeldBytes) Flush();
}

void Transcript::Flush() {
    if (error_ != 0) throw TranscriptWriteError{error_};
    if (held_.empty()) return;
    errno = 0;
    output_.write(held_.data(), static_cast<std::streamsize>(held_.size())).flush();
    held_.clear();
    if (output_) return;
    // A stream that is no file fails without a word from the system.
    error_ = errno != 0 ? errno : EIO;
    // A signal that broke off the write ends the run as the signal, not as a write error.
    ThrowIfInterrupted();
    throw TranscriptWriteError{error_};
}

}  // namespace qm
