// Fuzzes the text rules with any bytes, and checks what they promise of every text.

#include "shell/TextRules.h"
#include "shell/script/Transcript.h"
#include "support/PlainTextRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

// Every byte is read as part of exactly one character.
void CheckCharacters(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const qm::TextCharacter character = qm::ReadCharacter(bytes.substr(at));
        Require(character.length >= 1 && character.length <= 4);
        at += character.length;
    }
    Require(at == bytes.size());
}

void CheckControlRoundTrip(std::string_view bytes) {
    const std::string held = qm::HeldText(bytes);
    Require(held.find('\0') == std::string::npos && bytes.starts_with(held));
    // A text that the user leaves alone comes back byte for byte.
    Require(qm::KeptText(held, qm::ControlText(held)) == held);
}

void CheckPageText(std::string_view bytes) {
    for (const char byte : qm::PageText(bytes)) Require(static_cast<unsigned char>(byte) < 0x80);
}

void CheckCuts(std::string_view bytes) {
    for (const std::size_t limit :
         {std::size_t{0}, std::size_t{1}, bytes.size() / 2, bytes.size()}) {
        const std::size_t kept = qm::WholeCharactersLength(bytes, limit);
        Require(kept <= limit && kept <= bytes.size());
    }
}

void CheckLineBreaks(std::string_view bytes) {
    const std::string lines = qm::WithCrLf(bytes);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at] == '\n') Require(at > 0 && lines[at - 1] == '\r');
    }
    Require(qm::WithCrLf(lines) == lines);
}

// The passes that take runs of ASCII whole give what the plain rules give, a character at a
// time, and so does every cut.
void CheckAgainstPlainRules(std::string_view bytes) {
    using namespace qm::test;
    Require(qm::PageText(bytes) == PlainPageText(bytes));
    Require(qm::ControlText(bytes) == PlainControlText(bytes));
    Require(qm::WithCrLf(bytes) == PlainWithCrLf(bytes));
    Require(qm::Quote(bytes) == PlainQuote(bytes));
    // The text held, and shown with a byte of it left out: the same at both ends.
    const std::string held = qm::HeldText(bytes);
    std::string other(bytes);
    if (!other.empty()) other.erase(other.size() / 2, 1);
    const std::string shown = qm::ControlText(other);
    Require(qm::KeptText(held, shown) == PlainKeptText(held, shown));
    for (std::size_t at = 0; at <= bytes.size() + 1; ++at) {
        Require(qm::WholeCharactersLength(bytes, at) == PlainWholeCharactersLength(bytes, at));
        Require(qm::FirstCharactersLength(bytes, at) == PlainFirstCharactersLength(bytes, at));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckCharacters(bytes);
    CheckControlRoundTrip(bytes);
    CheckPageText(bytes);
    CheckCuts(bytes);
    CheckLineBreaks(bytes);
    CheckAgainstPlainRules(bytes);
    return 0;
}
