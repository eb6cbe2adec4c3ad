#include "shell/DosDriveOs.h"

#include "OsTestSupport.h"
#include "shell/FileError.h"
#include "shell/HostSystem.h"
#include "shell/PathRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

// Drive C: on host directory "c" with C:\PICS\ME.GIF and C:\WEB, drive D: on "d"; the current
// directory is C:\WEB. Every file holds its own host path, so a read tells which file was found.
class DosDriveOsTest : public ::testing::Test {
protected:
    DosDriveOsTest() {
        for (const char* folder : {"c/PICS", "c/WEB/sub", "d"}) host_.MakeDirectory(folder);
        for (const char* file : {"c/PICS/ME.GIF", "c/a.htm", "c/WEB/a.htm", "c/WEB/sub/a.htm",
                                 "d/a.htm", "outside.htm"}) {
            host_.WriteFile(file, file);
        }
    }

    DosDriveOs MakeOs(const std::string& currentDirectory = "C:\\WEB") const {
        return DosDriveOs(*hostFiles_, {{'C', host_.Path("c")}, {'D', host_.Path("d")}},
                          currentDirectory);
    }

    TemporaryDirectory host_;
    const std::unique_ptr<HostFiles> hostFiles_ = MakeHostFiles();
};

TEST_F(DosDriveOsTest, EveryFormOfPathFindsItsFile) {
    DosDriveOs os = MakeOs();
    const struct {
        const char* path;
        const char* found;
    } cases[] = {
        {"C:\\WEB\\a.htm", "c/WEB/a.htm"},
        {"C:/WEB/a.htm", "c/WEB/a.htm"},
        {"c:\\web\\A.HTM", "c/WEB/a.htm"},
        {"C:\\PICS\\me.gif", "c/PICS/ME.GIF"},
        {"a.htm", "c/WEB/a.htm"},
        {".\\sub\\..\\a.htm", "c/WEB/a.htm"},
        {"sub/a.htm", "c/WEB/sub/a.htm"},
        {"SUB\\\\A.htm", "c/WEB/sub/a.htm"},
        {"\\a.htm", "c/a.htm"},
        {"/WEB/a.htm", "c/WEB/a.htm"},
        {"..\\a.htm", "c/a.htm"},
        {"C:a.htm", "c/WEB/a.htm"},
        {"C:sub\\a.htm", "c/WEB/sub/a.htm"},
        {"D:a.htm", "d/a.htm"},
        {"d:\\a.htm", "d/a.htm"},
        // ".." stops at the root of the drive.
        {"..\\..\\..\\a.htm", "c/a.htm"},
        {"C:\\..\\..\\WEB\\a.htm", "c/WEB/a.htm"},
        {"D:..\\a.htm", "d/a.htm"},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(ReadThrough(os, c.path), c.found) << c.path;
        } catch (const FileError& failure) {
            ADD_FAILURE() << c.path << ": " << failure.what();
        }
    }
}

TEST_F(DosDriveOsTest, AnExactMatchWinsOverOneInAnotherCase) {
    host_.WriteFile("c/WEB/A.HTM", "c/WEB/A.HTM");
    DosDriveOs os = MakeOs();
    EXPECT_EQ(ReadThrough(os, "C:\\WEB\\a.htm"), "c/WEB/a.htm");
    EXPECT_EQ(ReadThrough(os, "C:\\WEB\\A.HTM"), "c/WEB/A.HTM");
    // Neither is exact: the first name in byte order, every time.
    EXPECT_EQ(ReadThrough(os, "C:\\WEB\\A.htm"), "c/WEB/A.HTM");
}

TEST_F(DosDriveOsTest, CaseIsIgnoredByTheWindowsRuleForAccentedLetters) {
    host_.WriteFile("c/\xC9T\xC9.TXT", "summer");
    DosDriveOs os = MakeOs();
    EXPECT_EQ(ReadThrough(os, "C:\\\xE9t\xE9.txt"), "summer");
}

TEST_F(DosDriveOsTest, ANewFileGetsTheNameTypedInTheFolderThatIsThere) {
    DosDriveOs os = MakeOs();
    WriteThrough(os, "c:\\web\\sub\\New Page.HTM", "page");
    EXPECT_EQ(host_.ReadFile("c/WEB/sub/New Page.HTM"), "page");
    WriteThrough(os, "C:\\pics\\ME.GIF", "replaced");
    EXPECT_EQ(host_.ReadFile("c/PICS/ME.GIF"), "replaced");
}

TEST_F(DosDriveOsTest, AReplacementTakesThePlaceOfTheFileThatIsThere) {
    DosDriveOs os = MakeOs();
    {
        const auto abandoned = os.CreateReplacement("c:\\web\\A.HTM");
        abandoned->WriteAll(std::string_view("never finished"));
    }
    EXPECT_EQ(host_.ReadFile("c/WEB/a.htm"), "c/WEB/a.htm");
    WriteThrough(os, "c:\\web\\A.HTM", "new page");
    EXPECT_EQ(host_.ReadFile("c/WEB/a.htm"), "new page");
    EXPECT_EQ(EntriesOf(host_.Path("c/WEB")), (std::vector<std::string>{"a.htm", "sub"}));
}

// What a replacement would replace is opened to be compared by the same DOS path: the file
// there in any case, nothing where a new file would be made, a refusal where no drive is.
TEST_F(DosDriveOsTest, TheTargetOfAReplacementIsTheFileThatIsThere) {
    DosDriveOs os = MakeOs();
    const auto there = os.OpenReplacementTarget("c:\\web\\A.HTM");
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->Size(), std::string_view("c/WEB/a.htm").size());
    std::string bytes(64, '\0');
    bytes.resize(there->Read(bytes));
    EXPECT_EQ(bytes, "c/WEB/a.htm");
    EXPECT_EQ(os.OpenReplacementTarget("C:\\WEB\\new.htm"), nullptr);
    EXPECT_THROW(os.OpenReplacementTarget("Q:\\a.htm"), FileError);
    EXPECT_EQ(EntriesOf(host_.Path("c/WEB")), (std::vector<std::string>{"a.htm", "sub"}));
}

TEST_F(DosDriveOsTest, NoPathLeavesTheDrive) {
    DosDriveOs os = MakeOs();
    EXPECT_THROW(ReadThrough(os, "C:\\..\\outside.htm"), FileError);
    EXPECT_THROW(ReadThrough(os, "..\\..\\outside.htm"), FileError);
    WriteThrough(os, "C:\\..\\..\\escape.htm", "kept inside");
    EXPECT_EQ(host_.ReadFile("c/escape.htm"), "kept inside");
    EXPECT_FALSE(host_.Exists("escape.htm"));
}

TEST_F(DosDriveOsTest, FailuresNameTheDosPath) {
    DosDriveOs os = MakeOs();
    const struct {
        std::string path;
        bool forWriting;
        const char* reason;
    } cases[] = {
        {"E:\\a.htm", false, "There is no drive E:."},
        {"e:a.htm", true, "There is no drive E:."},
        {"C:\\WEB\\missing.htm", false, "\"C:\\WEB\\missing.htm\": No such file or directory"},
        {"C:\\NEW\\page.htm", true, "\"C:\\NEW\\page.htm\": No such file or directory"},
        {"C:\\web", true, "\"C:\\web\": Is a directory"},
        {"D:\\", false, "\"D:\\\": Is a directory"},
    };
    for (const auto& c : cases) {
        try {
            if (c.forWriting) {
                os.CreateReplacement(c.path);
            } else {
                os.OpenForReading(c.path);
            }
            ADD_FAILURE() << c.path << " opened";
        } catch (const FileError& failure) {
            EXPECT_PRED2(Contains, failure.what(), c.reason);
        }
    }
    EXPECT_FALSE(host_.Exists("c/NEW"));
}

TEST_F(DosDriveOsTest, SameFileAcrossSpellings) {
    DosDriveOs os = MakeOs();
    EXPECT_TRUE(os.IsSameFile("C:\\PICS\\ME.GIF", "c:/pics/me.gif"));
    EXPECT_TRUE(os.IsSameFile("C:\\WEB\\a.htm", "a.htm"));
    EXPECT_TRUE(os.IsSameFile("\\PICS\\ME.GIF", "..\\pics\\ME.GIF"));
    EXPECT_FALSE(os.IsSameFile("C:\\a.htm", "a.htm"));
    EXPECT_FALSE(os.IsSameFile("C:\\a.htm", "D:\\a.htm"));
    EXPECT_FALSE(os.IsSameFile("C:\\missing.htm", "C:\\missing.htm"));
    EXPECT_FALSE(os.IsSameFile("E:\\a.htm", "E:\\a.htm"));
}

TEST_F(DosDriveOsTest, CurrentDirectoryKeepsTheDosShape) {
    const struct {
        const char* given;
        const char* current;
    } cases[] = {
        {"", "C:\\"},
        {"C:\\", "C:\\"},
        {"c:/", "C:\\"},
        {"D:\\", "D:\\"},
        {"C:\\WEB", "C:\\WEB"},
        {"c:\\web\\", "C:\\web"},
        {"C:/WEB/Sub", "C:\\WEB\\Sub"},
        {"C:\\WEB\\..\\PICS\\.", "C:\\PICS"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeOs(c.given).CurrentDirectory(), c.current) << c.given;
    }
    EXPECT_EQ(&MakeOs().Paths(), &PathRules::Dos());
}

TEST_F(DosDriveOsTest, RelativePathsFollowTheCurrentDrive) {
    DosDriveOs os = MakeOs("D:\\");
    EXPECT_EQ(ReadThrough(os, "a.htm"), "d/a.htm");
    EXPECT_EQ(ReadThrough(os, "\\a.htm"), "d/a.htm");
    EXPECT_EQ(ReadThrough(os, "C:a.htm"), "c/a.htm");
}

TEST_F(DosDriveOsTest, BadDrivesAndCurrentDirectoriesAreRefused) {
    const std::string c = host_.Path("c");
    const std::string d = host_.Path("d");
    const struct {
        const char* what;
        std::vector<DosDrive> drives;
        std::string currentDirectory;
    } cases[] = {
        {"no drive", {}, ""},
        {"a digit as letter", {{'1', c}}, ""},
        {"a drive twice", {{'C', c}, {'c', d}}, ""},
        {"a missing host directory", {{'C', host_.Path("missing")}}, ""},
        {"a file as host directory", {{'C', host_.Path("c/a.htm")}}, ""},
        {"a relative current directory", {{'C', c}}, "WEB"},
        {"a drive-relative current directory", {{'C', c}}, "C:WEB"},
        {"a current directory on no drive", {{'C', c}}, "D:\\"},
        {"a missing current directory", {{'C', c}}, "C:\\NOPE"},
        {"a file as current directory", {{'C', c}}, "C:\\a.htm"},
    };
    for (const auto& bad : cases) {
        EXPECT_THROW(DosDriveOs(*hostFiles_, bad.drives, bad.currentDirectory),
                     std::invalid_argument)
            << bad.what;
    }
}

TEST_F(DosDriveOsTest, LibrariesAreFoundAsOnThePosixSystem) {
    const std::unique_ptr<HostFiles> planted = MakeHostFiles({QM_FAKE_CTL3D_INCOMPLETE_DIR});
    DosDriveOs os(*planted, {{'C', host_.Path("c")}}, "");
    const auto library = os.LoadLibrary("CTL3D.DLL");
    ASSERT_NE(library, nullptr);
    EXPECT_NE(library->FindEntryPoint("Ctl3dRegister"), nullptr);
}

}  // namespace
}  // namespace qm
