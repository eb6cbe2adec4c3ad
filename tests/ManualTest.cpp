// The documentation of the script language against the verb table that the player reads scripts
// by: README.md, the scenarios' README and quillmaker-play's manual page each tell of every line
// the table has, and of no line it lacks, so that a line added to the language or taken from it
// cannot be left out of them or linger in them.

#include "shell/script/ScriptVerbs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The text from `start` on, up to `end`; empty when `start` is not found.
std::string Between(const std::string& text, std::string_view start, std::string_view end) {
    const std::size_t from = text.find(start);
    if (from == std::string::npos) return {};
    const std::size_t to = text.find(end, from + start.size());
    return text.substr(from, to == std::string::npos ? to : to - from);
}

// The code spans of a piece of Markdown, with escaped bars as bars.
std::vector<std::string> CodeSpans(const std::string& markdown) {
    std::vector<std::string> spans;
    for (std::size_t open = markdown.find('`'); open != std::string::npos;) {
        const std::size_t close = markdown.find('`', open + 1);
        std::string span = markdown.substr(open + 1, close - open - 1);
        for (std::size_t bar = span.find("\\|"); bar != std::string::npos; bar = span.find("\\|")) {
            span.erase(bar, 1);
        }
        spans.push_back(span);
        open = close == std::string::npos ? close : markdown.find('`', close + 1);
    }
    return spans;
}

// A line of the manual as it reads: without font changes, hyphens and backslashes plain.
std::string Unroff(const std::string& roff) {
    std::string text;
    for (std::size_t at = 0; at < roff.size(); ++at) {
        if (roff[at] != '\\' || at + 1 == roff.size()) {
            text += roff[at];
        } else if (roff[at + 1] == 'f' && at + 2 < roff.size()) {
            at += 2;
        } else {
            text += roff[at + 1] == 'e' ? '\\' : roff[at + 1];
            ++at;
        }
    }
    return text;
}

std::set<std::string> TableForms() {
    std::set<std::string> forms;
    for (const ScriptLineForm& form : ScriptLineForms()) forms.insert(form.Text());
    return forms;
}

std::set<std::string> TableVerbs() {
    std::set<std::string> verbs;
    for (const ScriptVerb& verb : ScriptVerbs()) verbs.emplace(verb.name);
    return verbs;
}

// Every line of the table told of in `documented`, and nothing else.
void ExpectSameLines(const std::vector<std::string>& documented, const std::set<std::string>& table,
                     std::string_view where) {
    const std::set<std::string> told(documented.begin(), documented.end());
    for (const std::string& line : table) {
        EXPECT_TRUE(told.contains(line)) << where << " does not tell of \"" << line << "\"";
    }
    for (const std::string& line : told) {
        EXPECT_TRUE(table.contains(line))
            << where << " tells of \"" << line << "\", which the verb table does not have";
    }
}

// The forms of the lines in the table of script lines: the code spans of each row's first
// column.
std::vector<std::string> ScenarioReadmeForms(const std::string& readme) {
    std::istringstream rows(Between(readme, "## Script lines", "\n## "));
    std::vector<std::string> forms;
    for (std::string row; std::getline(rows, row);) {
        if (!row.starts_with("| `")) continue;
        const std::vector<std::string> spans = CodeSpans(row.substr(0, row.find("` |") + 1));
        forms.insert(forms.end(), spans.begin(), spans.end());
    }
    return forms;
}

// The forms that the SCRIPTS section lists: each first line of a tagged paragraph.
std::vector<std::string> ManualForms(const std::string& manual) {
    std::istringstream lines(Between(manual, "\n.SH SCRIPTS\n", "\n.SH "));
    std::vector<std::string> forms;
    bool tagged = false;
    for (std::string line; std::getline(lines, line);) {
        if (tagged) forms.push_back(Unroff(line));
        tagged = line == ".TP" || line == ".TQ";
    }
    return forms;
}

TEST(ScriptLineDocumentation, TheScenariosReadmeGivesEveryFormOfTheTable) {
    const std::vector<std::string> forms =
        ScenarioReadmeForms(ReadFile(QUILLMAKER_SCENARIO_README));
    ASSERT_FALSE(forms.empty()) << "no table of script lines in " << QUILLMAKER_SCENARIO_README;
    ExpectSameLines(forms, TableForms(), QUILLMAKER_SCENARIO_README);
}

TEST(ScriptLineDocumentation, TheManualPageGivesEveryFormOfTheTable) {
    const std::vector<std::string> forms = ManualForms(ReadFile(QUILLMAKER_PLAYER_MANUAL));
    ASSERT_FALSE(forms.empty()) << "no script lines in " << QUILLMAKER_PLAYER_MANUAL;
    ExpectSameLines(forms, TableForms(), QUILLMAKER_PLAYER_MANUAL);
}

TEST(ScriptLineDocumentation, TheReadmeNamesEveryVerbOfTheTable) {
    const std::string sentence =
        Between(ReadFile(QUILLMAKER_README), "The lines of a script: ", ".");
    ASSERT_FALSE(sentence.empty()) << QUILLMAKER_README << " names no lines of a script";
    ExpectSameLines(CodeSpans(sentence), TableVerbs(), QUILLMAKER_README);
}

}  // namespace
}  // namespace qm
