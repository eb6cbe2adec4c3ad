// Both Windows programs given names that are not ASCII in every file option: each name is the
// file of those characters, however the program makes it full before the current directory
// moves.

#include "support/PlayerProcess.h"
#include "support/TestFiles.h"

#include "shell/win32/WideText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qm::test::Play;
using qm::test::ReadFile;
using qm::test::ScratchDirectory;
using qm::test::WriteFile;

// A name of the program's text, UTF-8, as a path of the system's characters.
fs::path Named(const fs::path& folder, const std::string& utf8) {
    return folder / qm::WideText(utf8);
}

// "é", "ë" and a character beyond the first 65,536.
const std::string kAccented = "\xC3\xA9t\xC3\xA9 Zo\xC3\xAB \xF0\x9D\x84\x9E";

// The player's script, its drive, its current folder there and its screenshots' folder.
TEST(WindowsFileNames, ThePlayerFindsEveryFileByItsCharacters) {
    ScratchDirectory scratch;
    const std::string drive = "drive " + kAccented;
    const std::string folder = "dossier " + kAccented;
    const std::string shots = "shots " + kAccented;
    const std::string script = "script " + kAccented + ".qms";
    fs::create_directories(Named(scratch.path(), drive) / qm::WideText(folder));
    fs::create_directory(Named(scratch.path(), shots));
    WriteFile(Named(scratch.path(), script), "click 1028\nescape\n");

    const auto result = Play({QUILLMAKER_PLAYER, "--gui", "--screenshots", shots, "--drive",
                              "C=" + drive, "--cwd", "C:\\" + folder, script},
                             scratch.path());
    EXPECT_EQ(result.status, 0) << result.errors;
    for (const char* picture : {"01-202.png", "02-201.png"}) {
        EXPECT_TRUE(fs::is_regular_file(Named(scratch.path(), shots) / picture)) << picture;
    }
}

// quillmaker.exe resumes a script and records the run to a file in a folder, each of those
// characters; the run, played to its end, writes its page and puts the recording in place.
TEST(WindowsFileNames, TheWizardResumesAndRecordsByTheirCharacters) {
    ScratchDirectory scratch;
    const std::string folder = "dossier " + kAccented;
    const std::string script =
        "r\xC3\xA9"
        "cit " +
        kAccented + ".qms";
    const std::string recording = folder +
                                  "\\r\xC3\xA9"
                                  "cit.qms";
    fs::create_directory(Named(scratch.path(), folder));
    std::string lines;
    for (int step = 0; step < 9; ++step) lines += "click 1028\n";
    lines += "type 1001 page.htm\nclick 1012\nanswer yes\nclick 1\n";
    WriteFile(Named(scratch.path(), script), lines);

    const auto result =
        Play({QUILLMAKER_WIZARD, "--resume", script, "--record", recording}, scratch.path());
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_NE(ReadFile(scratch.path() / "page.htm").find("<HTML>"), std::string::npos);
    const std::string recorded = ReadFile(Named(scratch.path(), recording));
    EXPECT_NE(recorded.find('\n' + lines), std::string::npos) << recorded;
    EXPECT_FALSE(fs::exists(Named(scratch.path(), recording + ".partial")));
}

}  // namespace
