// Writes quillmaker-play's manual page from its template, filling in the synopsis and the list of
// options from the player's own option table:
//   quillmaker-write-player-manual TEMPLATE OUTPUT
// The template marks the two places with the comment lines below, so that it is a manual page too.

#include "app/PlayerCommandLine.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSynopsisMark = ".\\\" [synopsis from the option table]";
constexpr std::string_view kOptionsMark = ".\\\" [options from the option table]";

// Text as roff shows it literally: hyphens as minus signs, so that options can be copied.
std::string Roff(std::string_view text) {
    std::string roff;
    for (const char c : text) {
        if (c == '-') {
            roff += "\\-";
        } else if (c == '\\') {
            roff += "\\e";
        } else {
            roff += c;
        }
    }
    return roff;
}

// An option's value, its names in italics: "X=DIR" as \fIX\fR=\fIDIR\fR.
std::string RoffValue(std::string_view valueName) {
    std::string roff;
    std::size_t start = 0;
    for (;;) {
        const std::size_t equals = valueName.find('=', start);
        roff += "\\fI" + Roff(valueName.substr(start, equals - start)) + "\\fR";
        if (equals == std::string_view::npos) return roff;
        roff += '=';
        start = equals + 1;
    }
}

std::string BoldOption(std::string_view dashes, std::string_view name) {
    return "\\fB" + Roff(dashes) + Roff(name) + "\\fR";
}

std::string Synopsis() {
    std::string synopsis = "\\fB" + Roff(qm::kPlayerProgram) + "\\fR\n";
    for (const qm::PlayerOptionEntry& entry : qm::PlayerOptionTable()) {
        synopsis += '[';
        if (entry.shortName != '\0') {
            synopsis += BoldOption("-", std::string(1, entry.shortName)) + '|';
        }
        synopsis += BoldOption("--", entry.longName);
        if (!entry.valueName.empty()) synopsis += ' ' + RoffValue(entry.valueName);
        synopsis += entry.repeatable ? "]...\n" : "]\n";
    }
    synopsis += "[\\fB\\-\\-\\fR]\n\\fISCRIPT\\fR\n";
    return synopsis;
}

// The help text as a sentence.
std::string Sentence(std::string_view help) {
    std::string sentence = Roff(help);
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence + '.';
}

std::string Options() {
    std::string options;
    for (const qm::PlayerOptionEntry& entry : qm::PlayerOptionTable()) {
        options += ".TP\n";
        if (entry.shortName != '\0') {
            options += BoldOption("-", std::string(1, entry.shortName)) + ", ";
        }
        options += BoldOption("--", entry.longName);
        if (!entry.valueName.empty()) options += '=' + RoffValue(entry.valueName);
        options += '\n' + Sentence(entry.help);
        options += entry.repeatable ? " It can be given more than once.\n" : "\n";
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quillmaker-write-player-manual TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "quillmaker-write-player-manual: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream manual;
    int synopses = 0;
    int optionLists = 0;
    for (std::string line; std::getline(input, line);) {
        if (line == kSynopsisMark) {
            manual << Synopsis();
            ++synopses;
        } else if (line == kOptionsMark) {
            manual << Options();
            ++optionLists;
        } else {
            manual << line << '\n';
        }
    }
    if (synopses != 1 || optionLists != 1) {
        std::cerr << "quillmaker-write-player-manual: " << argv[1]
                  << " must mark the synopsis and the options once each\n";
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << manual.str();
    output.close();
    if (!output) {
        std::cerr << "quillmaker-write-player-manual: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
