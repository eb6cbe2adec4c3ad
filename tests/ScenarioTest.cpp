// Plays every scenario of tests/scenarios through quillmaker-play, on the in-memory dialogs and,
// where the desktop player is built, on the real ones too, and compares what it printed, its
// exit status and the files it left with what the scenario expects. The real dialogs also leave
// a picture of every dialog they showed, in the build's screenshots folder.
//
// A scenario is a folder holding:
//   script       the user's actions; @ROOT@ stands for the scenario's scratch directory,
//                written as in a quoted text (each backslash doubled)
//   args         optional: one line of player options, @ROOT@ replaced likewise
//   files/       optional: a tree copied into the scratch directory before the run
//   transcript   the standard output expected, with the scratch directory, as the transcript
//                writes it, written as @ROOT@, and in small letters (a folder where names ignore
//                case) as @root@
//   status       optional: the exit status expected (0 when missing)
//   errors       optional: the standard error expected, @ROOT@ replaced likewise
//   expected/    optional: files that must then lie under the scratch directory, byte for byte;
//                a folder that holds them may hold nothing else but what files/ put there

#include "support/PlayerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qm::test::CopyTree;
using qm::test::LongForm;
using qm::test::Play;
using qm::test::PlayResult;
using qm::test::ReadFile;
using qm::test::ScratchDirectory;
using qm::test::TreeEntry;
using qm::test::TreeUnder;
using qm::test::WriteFile;

constexpr std::string_view kRootMark = "@ROOT@";
// The scratch directory in small letters, as a copy's folder is written where names ignore case.
constexpr std::string_view kLowerRootMark = "@root@";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A path as a quoted text of a script and of the transcript writes it: each backslash doubled.
std::string Quoted(const std::string& path) { return ReplaceAll(path, "\\", "\\\\"); }

std::string AsciiLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The transcript with the scratch directory written as its marks.
std::string WithRootMarked(const std::string& output, const std::string& root) {
    return ReplaceAll(ReplaceAll(output, Quoted(root), kRootMark), Quoted(AsciiLower(root)),
                      kLowerRootMark);
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> result;
    for (std::string word; words >> word;) result.push_back(word);
    return result;
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(QUILLMAKER_SCENARIO_DIR)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The in-memory dialogs, or the system's real ones: Qt's on Linux, Windows' own there.
enum class BackEnd { Script, Real };

std::vector<BackEnd> BackEnds() {
#ifdef QUILLMAKER_SCREENSHOT_DIR
    return {BackEnd::Script, BackEnd::Real};
#else
    return {BackEnd::Script};
#endif
}

void PrintTo(BackEnd backEnd, std::ostream* out) {
    *out << (backEnd == BackEnd::Real ? "the real dialogs" : "the in-memory dialogs");
}

// How a test's name tells the real dialogs.
std::string RealDialogsSuffix() {
#ifdef _WIN32
    return "_on_Win32";
#else
    return "_on_Qt";
#endif
}

// The options that choose the back end.
std::vector<std::string> BackEndOptions([[maybe_unused]] BackEnd backEnd,
                                        [[maybe_unused]] const std::string& scenarioName) {
#ifdef QUILLMAKER_SCREENSHOT_DIR
    if (backEnd == BackEnd::Real) {
        const fs::path screenshots = fs::path(QUILLMAKER_SCREENSHOT_DIR) / scenarioName;
        fs::remove_all(screenshots);
        fs::create_directories(screenshots);
        return {"--gui", "--screenshots", screenshots.string()};
    }
#endif
    return {};
}

// The names in a folder, hidden ones included; none when there is no such folder.
std::set<std::string> NameSetIn(const fs::path& folder) {
    const std::vector<std::string> names = qm::test::NamesIn(folder);
    return {names.begin(), names.end()};
}

// Each folder where the run was to leave files holds only those and what the scenario put there
// before: a temporary file of a replaced page or image, by whatever name, is a fault.
void ExpectNothingElseBeside(const fs::path& expected, const fs::path& given,
                             const fs::path& scratch) {
    std::vector<fs::path> folders{"."};
    for (const TreeEntry& entry : TreeUnder(expected)) {
        if (entry.isFolder) folders.push_back(entry.relative);
    }
    for (const fs::path& folder : folders) {
        std::set<std::string> allowed = NameSetIn(expected / folder);
        allowed.merge(NameSetIn(given / folder));
        for (const std::string& name : qm::test::NamesIn(scratch / folder)) {
            EXPECT_TRUE(allowed.contains(name)) << folder / name << " was left behind";
        }
    }
}

class Scenario : public testing::TestWithParam<std::tuple<std::string, BackEnd>> {};

TEST_P(Scenario, PlaysAsExpected) {
    const auto& [name, backEnd] = GetParam();
    const fs::path scenario = fs::path(QUILLMAKER_SCENARIO_DIR) / name;
    ScratchDirectory scratch;
    const std::string root = scratch.path().string();
    if (fs::exists(scenario / "files")) {
        CopyTree(scenario / "files", scratch.path());
    }
    const fs::path script = scratch.path() / ".script";
    WriteFile(script, ReplaceAll(ReadFile(scenario / "script"), kRootMark, Quoted(root)));

    std::vector<std::string> arguments{QUILLMAKER_PLAYER};
    for (std::string& option : BackEndOptions(backEnd, name))
        arguments.push_back(std::move(option));
    if (fs::exists(scenario / "args")) {
        for (const std::string& word : SplitWords(ReadFile(scenario / "args"))) {
            arguments.push_back(ReplaceAll(word, kRootMark, root));
        }
    }
    arguments.push_back(script.string());

    const PlayResult result = Play(arguments, scratch.path());
    fs::remove(script);

    const int expectedStatus =
        fs::exists(scenario / "status") ? std::stoi(ReadFile(scenario / "status")) : 0;
    EXPECT_EQ(result.status, expectedStatus);
    EXPECT_EQ(WithRootMarked(result.output, root), ReadFile(scenario / "transcript"));
    if (fs::exists(scenario / "errors")) {
        EXPECT_EQ(ReplaceAll(result.errors, root, kRootMark), ReadFile(scenario / "errors"));
    }

    const fs::path expected = scenario / "expected";
    if (!fs::exists(expected)) return;
    for (const auto& [relative, isFolder] : TreeUnder(expected)) {
        if (isFolder) continue;
        const fs::path actual = scratch.path() / relative;
        ASSERT_TRUE(fs::exists(LongForm(actual))) << relative << " was not written";
        EXPECT_EQ(ReadFile(actual), ReadFile(expected / relative)) << relative << " differs";
    }
    ExpectNothingElseBeside(expected, scenario / "files", scratch.path());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Scenario,
                         testing::Combine(testing::ValuesIn(ScenarioNames()),
                                          testing::ValuesIn(BackEnds())),
                         [](const testing::TestParamInfo<std::tuple<std::string, BackEnd>>& param) {
                             std::string name = std::get<0>(param.param);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name + (std::get<1>(param.param) == BackEnd::Real
                                                ? RealDialogsSuffix()
                                                : std::string("_on_script"));
                         });

}  // namespace
