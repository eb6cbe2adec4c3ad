// Writes quillmaker-play's manual page from its template, filling in the synopsis and the list of
// options from the player's own option table, and the forms of the script lines from the table
// of the script's verbs:
//   quillmaker-write-player-manual TEMPLATE OUTPUT
// The template marks the places with the comment lines below, so that it is a manual page too.
// Between the marks of the script lines, it gives each verb's description after a mark of its
// own; a verb without one, or one for a verb the table lacks, fails the build.

#include "app/PlayerCommandLine.h"
#include "shell/script/ScriptVerbs.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSynopsisMark = ".\\\" [synopsis from the option table]";
constexpr std::string_view kOptionsMark = ".\\\" [options from the option table]";
constexpr std::string_view kScriptLinesMark = ".\\\" [script lines from the verb table]";
constexpr std::string_view kScriptLinesEnd = ".\\\" [end of the script lines]";
constexpr std::string_view kVerbMarkStart = ".\\\" [line ";

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

std::string Bold(std::string_view text) { return "\\fB" + Roff(text) + "\\fR"; }

std::string BoldOption(std::string_view dashes, std::string_view name) {
    return Bold(std::string(dashes) + std::string(name));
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

// One word of a script line's form: a placeholder in italics, the choices of a word in bold with
// the bars between them in roman, "..." after the word in roman.
std::string RoffFormWord(std::string_view word) {
    std::string_view rest;
    if (word.ends_with("...")) {
        rest = "...";
        word.remove_suffix(rest.size());
    }
    const bool placeholder = std::all_of(word.begin(), word.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) != 0;
    });
    std::string roff;
    if (placeholder) {
        roff = "\\fI" + Roff(word) + "\\fR";
    } else {
        std::size_t start = 0;
        for (std::size_t bar = word.find('|');; bar = word.find('|', start)) {
            roff += Bold(word.substr(start, bar - start));
            if (bar == std::string_view::npos) break;
            roff += '|';
            start = bar + 1;
        }
    }
    return roff + std::string(rest);
}

std::string RoffForm(const qm::ScriptLineForm& form) {
    std::string roff = Bold(form.name);
    for (std::size_t start = 0; start < form.words.size();) {
        const std::size_t blank = std::min(form.words.find(' ', start), form.words.size());
        roff += ' ' + RoffFormWord(form.words.substr(start, blank - start));
        start = blank + 1;
    }
    return roff + '\n';
}

// The template's description of each verb, read from after the mark of the script lines up to
// their end mark.
std::map<std::string, std::string, std::less<>> ReadDescriptions(std::istream& input) {
    std::map<std::string, std::string, std::less<>> descriptions;
    std::string* description = nullptr;
    for (std::string line; std::getline(input, line);) {
        if (line == kScriptLinesEnd) return descriptions;
        if (line.starts_with(kVerbMarkStart) && line.ends_with(']')) {
            const std::string verb =
                line.substr(kVerbMarkStart.size(), line.size() - kVerbMarkStart.size() - 1);
            if (descriptions.contains(verb)) {
                throw TemplateError("it describes the line " + verb + " twice");
            }
            description = &descriptions[verb];
        } else if (description != nullptr) {
            *description += line + '\n';
        } else if (!line.starts_with(".\\\"")) {
            throw TemplateError("it has text before the first verb's mark: " + line);
        }
    }
    throw TemplateError("the script lines have no end mark");
}

// Every script line, its forms from the verb table and its description from the template.
std::string ScriptLines(std::map<std::string, std::string, std::less<>> descriptions) {
    std::string lines;
    for (const qm::ScriptVerb& verb : qm::ScriptVerbs()) {
        const auto description = descriptions.find(verb.name);
        if (description == descriptions.end() || description->second.empty()) {
            throw TemplateError("it does not describe the line " + std::string(verb.name));
        }
        std::string_view tag = ".TP\n";
        for (const qm::ScriptLineForm& form : qm::FormsOf(verb)) {
            lines += std::string(tag) + RoffForm(form);
            tag = ".TQ\n";
        }
        lines += description->second;
        descriptions.erase(description);
    }
    if (!descriptions.empty()) {
        throw TemplateError("it describes " + descriptions.begin()->first +
                            ", which is no verb of a script");
    }
    return lines;
}

// The manual page from its template.
std::string Manual(std::istream& input) {
    std::ostringstream manual;
    int synopses = 0;
    int optionLists = 0;
    int scriptLineLists = 0;
    for (std::string line; std::getline(input, line);) {
        if (line == kSynopsisMark) {
            manual << Synopsis();
            ++synopses;
        } else if (line == kOptionsMark) {
            manual << Options();
            ++optionLists;
        } else if (line == kScriptLinesMark) {
            manual << ScriptLines(ReadDescriptions(input));
            ++scriptLineLists;
        } else {
            manual << line << '\n';
        }
    }
    if (synopses != 1 || optionLists != 1 || scriptLineLists != 1) {
        throw TemplateError(
            "it must mark the synopsis, the options and the script lines once each");
    }
    return manual.str();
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
    std::string manual;
    try {
        manual = Manual(input);
    } catch (const TemplateError& error) {
        std::cerr << "quillmaker-write-player-manual: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << manual;
    output.close();
    if (!output) {
        std::cerr << "quillmaker-write-player-manual: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
