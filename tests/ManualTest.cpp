// quillmaker-play's manual page tells of every script line that the scenarios' README lists, so
// that a line added to the language cannot be left out of the installed documentation.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The words that name a script line, before its first placeholder (ID, TEXT) or list of choices:
// "expect check ID 0\|1" gives "expect check".
std::string LineName(const std::string& form) {
    std::istringstream words(form);
    std::string name;
    for (std::string word; words >> word;) {
        if (word.find('|') != std::string::npos ||
            !std::islower(static_cast<unsigned char>(word[0])))
            break;
        if (!name.empty()) name += ' ';
        name += word;
    }
    return name;
}

// The names of the lines in the README's table of script lines: the code spans of each row's
// first column.
std::vector<std::string> ReadmeLineNames(const std::string& readme) {
    const std::size_t section = readme.find("## Script lines");
    const std::size_t end = readme.find("\n## ", section + 1);
    std::istringstream rows(readme.substr(section, end - section));
    std::vector<std::string> names;
    for (std::string row; std::getline(rows, row);) {
        if (!row.starts_with("| `")) continue;
        const std::size_t firstColumnEnd = row.find("` |");
        for (std::size_t open = row.find('`'); open < firstColumnEnd;
             open = row.find('`', row.find('`', open + 1) + 1)) {
            const std::size_t close = row.find('`', open + 1);
            names.push_back(LineName(row.substr(open + 1, close - open - 1)));
        }
    }
    return names;
}

// Whether a tagged paragraph of the manual starts with `name` in bold, as a whole word.
bool TellsOf(const std::string& manual, const std::string& name) {
    for (const char* macro : {"\n.B ", "\n.BI ", "\n.BR ", "\n.BI \""}) {
        const std::string tag = macro + name;
        for (std::size_t at = manual.find(tag); at != std::string::npos;
             at = manual.find(tag, at + 1)) {
            const char next = manual[at + tag.size()];
            if (next == ' ' || next == '"' || next == '\n') return true;
        }
    }
    return false;
}

TEST(PlayerManual, TellsOfEveryScriptLine) {
    const std::string manual = ReadFile(QUILLMAKER_PLAYER_MANUAL);
    const std::vector<std::string> names = ReadmeLineNames(ReadFile(QUILLMAKER_SCENARIO_README));
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(TellsOf(manual, name)) << "the manual page does not tell of \"" << name << "\"";
    }
}

}  // namespace
