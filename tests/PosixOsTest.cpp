#include "shell/posix/PosixOs.h"

#include "OsTestSupport.h"
#include "shell/FileError.h"
#include "shell/PathRules.h"
#include "shell/posix/PosixSharedLibrary.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace qm {
namespace {

std::string AllByteValues() {
    std::string bytes;
    for (int round = 0; round < 100; ++round) {
        for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    }
    return bytes;
}

// Runs the test in another current directory and returns to the old one afterwards.
class CurrentDirectoryChange {
public:
    explicit CurrentDirectoryChange(const std::string& directory)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(directory);
    }
    ~CurrentDirectoryChange() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

class PosixOsTest : public ::testing::Test {
protected:
    TemporaryDirectory directory_;
    PosixOs os_;
};

TEST_F(PosixOsTest, WrittenBytesReadBackUnchanged) {
    const std::string bytes = AllByteValues();
    WriteThrough(os_, directory_.Path("copy.gif"), bytes);
    EXPECT_EQ(directory_.ReadFile("copy.gif"), bytes);
    EXPECT_EQ(ReadThrough(os_, directory_.Path("copy.gif")), bytes);
    EXPECT_EQ(ReadThrough(os_, directory_.Path("copy.gif"), 7), bytes);
}

TEST_F(PosixOsTest, CreatingEmptiesAnExistingFile) {
    directory_.WriteFile("page.htm", "an older and longer page");
    WriteThrough(os_, directory_.Path("page.htm"), "new");
    EXPECT_EQ(directory_.ReadFile("page.htm"), "new");
    WriteThrough(os_, directory_.Path("page.htm"), "");
    EXPECT_EQ(directory_.ReadFile("page.htm"), "");
}

TEST_F(PosixOsTest, RelativePathsStartAtTheCurrentDirectory) {
    directory_.WriteFile("me.gif", "picture");
    const CurrentDirectoryChange change(directory_.path());
    EXPECT_EQ(ReadThrough(os_, "me.gif"), "picture");
    WriteThrough(os_, "./new.htm", "page");
    EXPECT_EQ(directory_.ReadFile("new.htm"), "page");
}

TEST_F(PosixOsTest, FailuresNameTheFileAndTheReason) {
    directory_.MakeDirectory("folder");
    const struct {
        const char* what;
        std::string path;
        bool forWriting;
        const char* reason;
    } cases[] = {
        {"a missing file", directory_.Path("missing.txt"), false, "No such file or directory"},
        {"a missing folder", directory_.Path("missing/page.htm"), true,
         "No such file or directory"},
        {"a folder to read", directory_.Path("folder"), false, "Is a directory"},
        {"a folder to write", directory_.Path("folder"), true, "Is a directory"},
        {"a file as a folder", "/dev/null/page.htm", true, "Not a directory"},
    };
    for (const auto& c : cases) {
        try {
            if (c.forWriting) {
                os_.CreateForWriting(c.path);
            } else {
                os_.OpenForReading(c.path);
            }
            ADD_FAILURE() << c.what << " opened";
        } catch (const FileError& failure) {
            EXPECT_PRED2(Contains, failure.what(), "\"" + c.path + "\"") << c.what;
            EXPECT_PRED2(Contains, failure.what(), c.reason) << c.what;
        }
    }
    EXPECT_FALSE(directory_.Exists("missing"));
}

TEST_F(PosixOsTest, WritingToAFullDeviceFails) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    const auto file = os_.CreateForWriting("/dev/full");
    // The device takes nothing at all, so this is an error, not a short count.
    try {
        file->Write("some bytes");
        ADD_FAILURE() << "the write succeeded";
    } catch (const FileError& failure) {
        EXPECT_PRED2(Contains, failure.what(), "No space left on device");
    }
}

// Limits the size of the files this process may write, the way a full disk would stop it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(PosixOsTest, AWriteThatStopsPartWayReturnsWhatWasWritten) {
    const auto file = os_.CreateForWriting(directory_.Path("page.htm"));
    {
        const FileSizeLimit limit(4);
        EXPECT_EQ(file->Write("0123456789"), 4u);
        // Nothing more fits: now it is an error.
        EXPECT_THROW(file->Write("more"), FileError);
    }
    file->Close();
    EXPECT_EQ(directory_.ReadFile("page.htm"), "0123");
}

TEST_F(PosixOsTest, SameFileMeansTheSameFileOnDisk) {
    directory_.MakeDirectory("web");
    directory_.WriteFile("web/me.gif", "picture");
    directory_.WriteFile("web/other.gif", "picture");
    std::filesystem::create_hard_link(directory_.Path("web/me.gif"), directory_.Path("link.gif"));

    const std::string picture = directory_.Path("web/me.gif");
    EXPECT_TRUE(os_.IsSameFile(picture, picture));
    EXPECT_TRUE(os_.IsSameFile(picture, directory_.Path("web/../web/./me.gif")));
    EXPECT_TRUE(os_.IsSameFile(picture, directory_.Path("link.gif")));
    EXPECT_FALSE(os_.IsSameFile(picture, directory_.Path("web/other.gif")));
    EXPECT_FALSE(os_.IsSameFile(picture, directory_.Path("web/ME.GIF")));
    EXPECT_FALSE(os_.IsSameFile(directory_.Path("missing"), directory_.Path("missing")));
}

TEST_F(PosixOsTest, CurrentDirectoryOfAnyLength) {
    EXPECT_EQ(&os_.Paths(), &PathRules::Posix());
    {
        const CurrentDirectoryChange change("/");
        EXPECT_EQ(os_.CurrentDirectory(), "/");
    }
    // Deeper than a first guess at the length holds.
    std::string deep;
    for (int level = 0; level < 40; ++level) deep += "directory-" + std::to_string(level) + "/";
    deep.pop_back();
    directory_.MakeDirectory(deep);
    const CurrentDirectoryChange change(directory_.Path(deep));
    const std::string current = os_.CurrentDirectory();
    EXPECT_GT(current.size(), 400u);
    EXPECT_FALSE(current.ends_with('/'));
    EXPECT_TRUE(os_.IsSameFile(current, directory_.Path(deep)));
}

TEST(PosixSharedLibraryTest, DirectoriesAreSearchedInTheirOrder) {
    PosixOs completeFirst({QM_FAKE_CTL3D_COMPLETE_DIR, QM_FAKE_CTL3D_INCOMPLETE_DIR});
    PosixOs incompleteFirst({QM_FAKE_CTL3D_INCOMPLETE_DIR, QM_FAKE_CTL3D_COMPLETE_DIR});
    const auto complete = completeFirst.LoadLibrary("CTL3D.DLL");
    const auto incomplete = incompleteFirst.LoadLibrary("CTL3D.DLL");
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(incomplete, nullptr);
    EXPECT_NE(complete->FindEntryPoint("Ctl3dRegister"), nullptr);
    EXPECT_NE(complete->FindEntryPoint("Ctl3dSubclassDlgEx"), nullptr);
    EXPECT_NE(incomplete->FindEntryPoint("Ctl3dRegister"), nullptr);
    EXPECT_EQ(incomplete->FindEntryPoint("Ctl3dSubclassDlgEx"), nullptr);
}

TEST(PosixSharedLibraryTest, ALibraryThatIsNowhereIsNull) {
    const TemporaryDirectory empty;
    PosixOs os({empty.path()});
    EXPECT_EQ(os.LoadLibrary("CTL3D.DLL"), nullptr);
    EXPECT_EQ(os.LoadLibrary("no-such-library.so"), nullptr);
}

TEST(PosixSharedLibraryTest, ALibraryInTheCurrentDirectoryIsNotLoadedByName) {
    const TemporaryDirectory empty;
    PosixOs os({empty.path()});
    const CurrentDirectoryChange change(QM_FAKE_CTL3D_COMPLETE_DIR);
    EXPECT_EQ(os.LoadLibrary("CTL3D.DLL"), nullptr);
}

TEST(PosixSharedLibraryTest, TheProgramsOwnDirectoryIsSearchedByDefault) {
    PosixOs os;
    EXPECT_TRUE(os.IsSameFile(ProgramDirectory(), QM_OS_TESTS_DIR));
    EXPECT_EQ(LibraryDirectories({}), std::vector<std::string>{ProgramDirectory()});
    EXPECT_EQ(LibraryDirectories({"/a", "/b"}), (std::vector<std::string>{"/a", "/b"}));
}

}  // namespace
}  // namespace qm
