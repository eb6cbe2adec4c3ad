#include "shell/posix/PosixOs.h"

#include "OsTestSupport.h"
#include "shell/FileError.h"
#include "shell/HostSystem.h"
#include "shell/PathRules.h"
#include "shell/posix/PosixFile.h"
#include "shell/posix/PosixSharedLibrary.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

TEST_F(PosixOsTest, ReplacingShortensAnExistingFile) {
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
    std::filesystem::create_symlink("loop-b.htm", directory_.Path("loop-a.htm"));
    std::filesystem::create_symlink("loop-a.htm", directory_.Path("loop-b.htm"));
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
        {"links that lead to each other", directory_.Path("loop-a.htm"), true,
         "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        try {
            if (c.forWriting) {
                os_.CreateReplacement(c.path);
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

TEST_F(PosixOsTest, AReplacementTakesTheTargetsPlaceOnlyWhenClosed) {
    directory_.WriteFile("page.htm", "the old page");
    const auto file = os_.CreateReplacement(directory_.Path("page.htm"));
    file->WriteAll(std::string_view("the new page"));
    EXPECT_EQ(directory_.ReadFile("page.htm"), "the old page");
    file->Close();
    EXPECT_EQ(directory_.ReadFile("page.htm"), "the new page");
    EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
}

TEST_F(PosixOsTest, AnAbandonedReplacementLeavesTheTargetWhole) {
    directory_.WriteFile("page.htm", "the old page");
    {
        const auto file = os_.CreateReplacement(directory_.Path("page.htm"));
        file->WriteAll(std::string_view("half of a new"));
    }
    EXPECT_EQ(directory_.ReadFile("page.htm"), "the old page");
    {
        const auto file = os_.CreateReplacement(directory_.Path("new.htm"));
        file->WriteAll(std::string_view("never finished"));
    }
    EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
}

// Sets the process's file-creation mask for one test.
class UmaskChange {
public:
    explicit UmaskChange(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskChange() { ::umask(previous_); }

private:
    mode_t previous_;
};

mode_t PermissionsOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST_F(PosixOsTest, ANewFileGetsTheUmasksModeAndAReplacedOneKeepsItsOwn) {
    const UmaskChange mask(022);
    WriteThrough(os_, directory_.Path("new.htm"), "new");
    EXPECT_EQ(PermissionsOf(directory_.Path("new.htm")), 0644u);
    for (const mode_t kept : {0600u, 0640u, 0777u, 0604u}) {
        directory_.WriteFile("page.htm", "old");
        std::filesystem::permissions(directory_.Path("page.htm"),
                                     static_cast<std::filesystem::perms>(kept));
        WriteThrough(os_, directory_.Path("page.htm"), "new");
        EXPECT_EQ(PermissionsOf(directory_.Path("page.htm")), kept);
        EXPECT_EQ(directory_.ReadFile("page.htm"), "new");
    }
}

TEST_F(PosixOsTest, ASymbolicLinkStaysAndTheFileItLeadsToIsReplaced) {
    directory_.MakeDirectory("site");
    directory_.WriteFile("site/page.htm", "old");
    std::filesystem::create_symlink("site/page.htm", directory_.Path("relative.htm"));
    std::filesystem::create_symlink(directory_.Path("relative.htm"), directory_.Path("chain.htm"));
    std::filesystem::create_symlink("site/later.htm", directory_.Path("dangling.htm"));

    WriteThrough(os_, directory_.Path("relative.htm"), "through the link");
    EXPECT_EQ(directory_.ReadFile("site/page.htm"), "through the link");
    WriteThrough(os_, directory_.Path("chain.htm"), "through two links");
    EXPECT_EQ(directory_.ReadFile("site/page.htm"), "through two links");
    WriteThrough(os_, directory_.Path("dangling.htm"), "where it points");
    EXPECT_EQ(directory_.ReadFile("site/later.htm"), "where it points");

    for (const char* link : {"relative.htm", "chain.htm", "dangling.htm"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(directory_.Path(link))) << link;
    }
    EXPECT_EQ(EntriesOf(directory_.Path("site")),
              (std::vector<std::string>{"later.htm", "page.htm"}));
}

// Makes a file of root's that only root may read or write.
void WriteRootsOwnFile(const TemporaryDirectory& directory, const std::string& name) {
    directory.WriteFile(name, "root's own");
    std::filesystem::permissions(directory.Path(name), std::filesystem::perms(0600));
}

// Run as root in a folder of an ordinary user, who plants the links there. That user's link to
// a file of root's is refused by the link's name, for the page, the look at what it would
// replace and the recording alike, and also where root's own link leads on to it; the file
// stays as it was. Root's own link, and the user's link to the user's own file, are followed.
TEST_F(PosixOsTest, AnotherUsersLinkIsFollowedOnlyToThatUsersOwnFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root runs with links of another user";
    namespace fs = std::filesystem;
    fs::permissions(directory_.path(), fs::perms(0755));
    WriteRootsOwnFile(directory_, "secret");
    WriteRootsOwnFile(directory_, "roots-page.htm");
    directory_.MakeDirectory("home");
    ASSERT_EQ(::chown(directory_.Path("home").c_str(), kOrdinaryUser, kOrdinaryGroup), 0);
    const int planted = RunInChild([&] {
        if (!BecomeOrdinaryUser()) return 1;
        directory_.WriteFile("home/own.htm", "the user's own");
        const bool linked = ::symlink("../secret", directory_.Path("home/page.htm").c_str()) == 0 &&
                            ::symlink("own.htm", directory_.Path("home/mine.htm").c_str()) == 0;
        return linked ? 0 : 2;
    });
    ASSERT_EQ(planted, 0) << "the ordinary user could not plant the links";
    fs::create_symlink("page.htm", directory_.Path("home/chain.htm"));
    fs::create_symlink("../roots-page.htm", directory_.Path("home/roots.htm"));

    const struct {
        const char* what;
        std::function<void(const std::string&)> open;
    } uses[] = {
        {"the page", [&](const std::string& path) { WriteThrough(os_, path, "the page"); }},
        {"what the page replaces",
         [&](const std::string& path) { os_.OpenReplacementTarget(path); }},
        {"the recording",
         [&](const std::string& path) {
             const auto draft = os_.CreateDraft(path, OlderDraft::Keep);
             draft->WriteAll(std::string_view("the recording"));
             draft->Publish();
         }},
    };
    const std::vector<std::string> entries = EntriesOf(directory_.Path("home"));
    for (const auto& use : uses) {
        for (const char* name : {"home/page.htm", "home/chain.htm"}) {
            SCOPED_TRACE(std::string(use.what) + " at " + name);
            try {
                use.open(directory_.Path(name));
                ADD_FAILURE() << "the link was followed";
            } catch (const FileError& failure) {
                EXPECT_PRED2(Contains, failure.reason(),
                             "\"" + directory_.Path("home/page.htm") + "\"");
            }
            EXPECT_EQ(directory_.ReadFile("secret"), "root's own");
            EXPECT_EQ(PermissionsOf(directory_.Path("secret")), 0600u);
            EXPECT_EQ(EntriesOf(directory_.Path("home")), entries);
        }
    }

    WriteThrough(os_, directory_.Path("home/roots.htm"), "root's page");
    EXPECT_EQ(directory_.ReadFile("roots-page.htm"), "root's page");
    WriteThrough(os_, directory_.Path("home/mine.htm"), "the user's page");
    EXPECT_EQ(directory_.ReadFile("home/own.htm"), "the user's page");
    EXPECT_TRUE(fs::is_symlink(directory_.Path("home/mine.htm")));
}

// Starts a run of its own that replaces the page with `size` bytes of `letter`, many times
// over and in pieces.
pid_t StartReplacingRun(const std::string& page, char letter, std::size_t size) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    PosixOs os;
    const std::string bytes(size, letter);
    for (int round = 0; round < 20; ++round) {
        const auto file = os.CreateReplacement(page);
        for (std::size_t at = 0; at < size; at += 4096) {
            file->WriteAll(std::span(bytes).subspan(at, 4096));
        }
        file->Close();
    }
    ::_exit(0);
}

TEST_F(PosixOsTest, TwoRunsReplacingAtOnceLeaveOneWholeFile) {
    const std::string page = directory_.Path("page.htm");
    const std::size_t size = 256 * 1024;
    for (const pid_t run :
         {StartReplacingRun(page, 'a', size), StartReplacingRun(page, 'b', size)}) {
        int status = -1;
        ::waitpid(run, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string written = directory_.ReadFile("page.htm");
    ASSERT_EQ(written.size(), size);
    EXPECT_TRUE(written == std::string(size, 'a') || written == std::string(size, 'b'));
    EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
}

TEST_F(PosixOsTest, AFullDeviceIsNeitherReadNorReplaced) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const HangGuard guard;
    try {
        os_.CreateReplacement("/dev/full");
        ADD_FAILURE() << "/dev/full was taken as a page";
    } catch (const FileError& failure) {
        EXPECT_PRED2(Contains, failure.what(), "not a regular file");
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_THROW(os_.OpenForReading("/dev/full"), FileError);
}

// Only regular files are read: a pipe is refused at once instead of waiting for a writer, and a
// device that never ends is refused before its first byte.
TEST_F(PosixOsTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(::mkfifo(directory_.Path("pipe").c_str(), 0600), 0);
    directory_.MakeDirectory("folder");
    const HangGuard guard;
    for (const std::string& path :
         {directory_.Path("pipe"), directory_.Path("folder"), std::string("/dev/zero")}) {
        try {
            os_.OpenForReading(path);
            ADD_FAILURE() << path << " opened";
        } catch (const FileError& failure) {
            EXPECT_PRED2(Contains, failure.what(), "\"" + path + "\"");
        }
    }
}

// Tells whether a pipe was ever opened for reading: a writer's open of it waits until a reader
// opens it, which a descriptor of its path alone (O_PATH) does not.
class PipeReaderWatch {
public:
    explicit PipeReaderWatch(std::string pipe)
        : pipe_(std::move(pipe)), writer_([this] { WaitForAReader(); }) {}
    ~PipeReaderWatch() { Stop(); }
    PipeReaderWatch(const PipeReaderWatch&) = delete;
    PipeReaderWatch& operator=(const PipeReaderWatch&) = delete;

    // Ends the watch and tells whether a reader opened the pipe before.
    bool Stop() {
        if (writer_.joinable()) {
            stopped_ = true;
            // Our own reader lets the writer's open return where nothing else has.
            const int reader = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writer_.join();
            if (reader >= 0) ::close(reader);
        }
        return opened_;
    }

private:
    void WaitForAReader() {
        const int writer = ::open(pipe_.c_str(), O_WRONLY | O_CLOEXEC);
        if (!stopped_) opened_ = true;
        if (writer >= 0) ::close(writer);
    }

    std::string pipe_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};

// A pipe that takes a regular file's name while the file is being opened, again and again, is
// never opened for reading, neither to read it nor to check a command line's file; whenever
// the regular file has the name, it is read whole.
TEST_F(PosixOsTest, APipeSwappedInForARegularFileIsNeverOpened) {
    const std::string name = directory_.Path("script.qms");
    const std::string swapped = directory_.Path("swapped");
    directory_.WriteFile("script.qms", "the regular file");
    ASSERT_EQ(::mkfifo(swapped.c_str(), 0600), 0);
    // The watch opens the pipe by a name that stays its own.
    ASSERT_EQ(::link(swapped.c_str(), directory_.Path("pipe").c_str()), 0);
    const HangGuard guard;
    PipeReaderWatch watch(directory_.Path("pipe"));
    std::atomic<bool> swapping{true};
    std::thread swapper([&] {
        while (swapping)
            ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE);
    });
    int read = 0;
    int wrong = 0;
    for (int round = 0; round < 20000; ++round) {
        try {
            if (ReadThrough(os_, name) == "the regular file") {
                ++read;
            } else {
                ++wrong;
            }
        } catch (const FileError&) {
            // The pipe had the name.
        }
        UnreadableFileReason(name);
    }
    swapping = false;
    swapper.join();
    EXPECT_FALSE(watch.Stop()) << "the pipe was opened for reading";
    EXPECT_GT(read, 0);
    EXPECT_EQ(wrong, 0);
}

TEST_F(PosixOsTest, ATargetThatIsNotARegularFileIsNotReplaced) {
    ASSERT_EQ(::mkfifo(directory_.Path("pipe").c_str(), 0600), 0);
    directory_.MakeDirectory("folder");
    std::filesystem::create_symlink("pipe", directory_.Path("link-to-pipe"));
    const HangGuard guard;
    for (const char* name : {"pipe", "folder", "link-to-pipe"}) {
        EXPECT_THROW(os_.CreateReplacement(directory_.Path(name)), FileError) << name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(directory_.Path("pipe")));
    EXPECT_TRUE(std::filesystem::is_directory(directory_.Path("folder")));
    EXPECT_EQ(EntriesOf(directory_.path()),
              (std::vector<std::string>{"folder", "link-to-pipe", "pipe"}));
}

// What a child process that meets a fault of the system while it writes reports.
enum class FaultOutcome { Told, NotThrown, OtherReason, TargetChanged, NoFault };

void PrintTo(FaultOutcome outcome, std::ostream* out) {
    constexpr const char* kNames[] = {"told", "not thrown", "another reason told",
                                      "a file changed or left beside", "no fault"};
    *out << kNames[static_cast<int>(outcome)];
}

// Replaces the page, and drafts the recording, with more than the fault lets through, in a
// child process that brings the fault on first; the reason must be the system's own.
FaultOutcome WriteIntoFault(const TemporaryDirectory& directory,
                            const std::function<bool()>& bringOn, const std::string& reason) {
    const int status = RunInChild([&] {
        if (!bringOn()) return static_cast<int>(FaultOutcome::NoFault);
        directory.WriteFile("disk/page.htm", "the old page");
        directory.WriteFile("disk/rec.qms", "the old recording");
        PosixOs os;
        const std::string bytes(1 << 20, 'x');
        const std::function<void()> writes[] = {
            [&] { os.CreateReplacement(directory.Path("disk/page.htm"))->WriteAll(bytes); },
            [&] {
                os.CreateDraft(directory.Path("disk/rec.qms"), OlderDraft::Keep)->WriteAll(bytes);
            },
        };
        for (const std::function<void()>& write : writes) {
            try {
                write();
                return static_cast<int>(FaultOutcome::NotThrown);
            } catch (const FileError& error) {
                if (error.reason() != reason) {
                    std::fprintf(stderr, "told: %s\n", error.reason().c_str());
                    return static_cast<int>(FaultOutcome::OtherReason);
                }
            }
        }
        // The draft keeps what fitted, as a recording does; nothing else is left beside.
        const bool whole = directory.ReadFile("disk/page.htm") == "the old page" &&
                           directory.ReadFile("disk/rec.qms") == "the old recording" &&
                           EntriesOf(directory.Path("disk")) ==
                               std::vector<std::string>{"page.htm", "rec.qms", "rec.qms.partial"};
        return static_cast<int>(whole ? FaultOutcome::Told : FaultOutcome::TargetChanged);
    });
    return static_cast<FaultOutcome>(status);
}

// A write that the system stops part way says why in the words of the fault itself, and the
// file it was to replace keeps every byte.
TEST_F(PosixOsTest, AWriteThatTheSystemStopsSaysWhyAndTheTargetStaysWhole) {
    const std::string disk = directory_.Path("disk");
    std::optional<FileSizeLimit> limit;  // brought on in the child only
    const struct {
        const char* what;
        std::function<bool()> bringOn;
        const char* reason;
    } cases[] = {
        {"a full disk", [&] { return MountSmallDisk(disk, 64 * 1024); }, "No space left on device"},
        {"a file-size limit",
         [&] {
             limit.emplace(64 * 1024);
             return true;
         },
         "File too large"},
    };
    for (const auto& c : cases) {
        directory_.MakeDirectory("disk");
        const FaultOutcome outcome = WriteIntoFault(directory_, c.bringOn, c.reason);
        std::filesystem::remove_all(disk);
        if (outcome == FaultOutcome::NoFault) {
            std::printf("%s cannot be made here: only root may mount a small disk\n", c.what);
            continue;
        }
        EXPECT_EQ(outcome, FaultOutcome::Told) << c.what << " (" << c.reason << ")";
    }
}

enum class ReplacementOutcome { Refused, Replaced, NoOrdinaryUser };

// Replaces the page in a child process that runs as an ordinary user, whom permissions stop.
ReplacementOutcome ReplaceAsOrdinaryUser(const std::string& page) {
    const int status = RunInChild([&] {
        if (!BecomeOrdinaryUser()) return static_cast<int>(ReplacementOutcome::NoOrdinaryUser);
        PosixOs os;
        try {
            WriteThrough(os, page, "the new page");
            return static_cast<int>(ReplacementOutcome::Replaced);
        } catch (const FileError&) {
            return static_cast<int>(ReplacementOutcome::Refused);
        }
    });
    return static_cast<ReplacementOutcome>(status);
}

// Renaming over a page needs only the folder's permission, yet a page that may not be written
// is kept as well as one in a folder that may not be.
TEST_F(PosixOsTest, WhatPermissionsForbidIsRefusedAndKeepsItsFile) {
    namespace fs = std::filesystem;
    struct PermissionCase {
        const char* what;
        fs::perms folder;
        fs::perms page;
    };
    const PermissionCase cases[] = {
        {"a read-only folder", fs::perms(0555), fs::perms(0666)},
        {"a read-only page in an open folder", fs::perms(0777), fs::perms(0444)},
    };
    fs::permissions(directory_.path(), fs::perms(0755));
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(c.what);
        directory_.MakeDirectory("site");
        directory_.WriteFile("site/page.htm", "the old page");
        fs::permissions(directory_.Path("site/page.htm"), c.page);
        fs::permissions(directory_.Path("site"), c.folder);
        const ReplacementOutcome outcome = ReplaceAsOrdinaryUser(directory_.Path("site/page.htm"));
        fs::permissions(directory_.Path("site"), fs::perms(0755));
        EXPECT_EQ(outcome, ReplacementOutcome::Refused);
        EXPECT_EQ(directory_.ReadFile("site/page.htm"), "the old page");
        EXPECT_EQ(EntriesOf(directory_.Path("site")), std::vector<std::string>{"page.htm"});
        fs::remove_all(directory_.Path("site"));
    }
}

// Whether the file system of `directory` has unnamed files (O_TMPFILE).
bool HasUnnamedFiles(const std::string& directory) {
    const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int file = OpenUnnamedFile(folder, 0600);
    const bool has = file >= 0;
    if (file >= 0) ::close(file);
    ::close(folder);
    return has;
}

// Where the file system has unnamed files, a replacement has no name until it is whole: a run
// killed while writing it leaves nothing.
TEST_F(PosixOsTest, AReplacementBeingWrittenHasNoName) {
    if (!HasUnnamedFiles(directory_.path())) GTEST_SKIP() << "no O_TMPFILE here";
    directory_.WriteFile("page.htm", "the old page");
    const auto file = os_.CreateReplacement(directory_.Path("page.htm"));
    const auto newFile = os_.CreateReplacement(directory_.Path("new.htm"));
    file->WriteAll(std::string_view("the new page"));
    EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
    file->Close();
    newFile->Close();
    EXPECT_EQ(EntriesOf(directory_.path()), (std::vector<std::string>{"new.htm", "page.htm"}));
    EXPECT_EQ(directory_.ReadFile("page.htm"), "the new page");
}

// A file system without unnamed files, as the system tells it by each of its errors, gets the
// named file beside the target instead; any other error of O_TMPFILE is the replacement's.
TEST_F(PosixOsTest, WithoutUnnamedFilesAHiddenFileBesideIsTheReplacement) {
    for (const int error : {EOPNOTSUPP, EISDIR, EINVAL}) {
        SCOPED_TRACE(error);
        const auto noUnnamedFiles = [error](int, mode_t) {
            errno = error;
            return -1;
        };
        directory_.WriteFile("page.htm", "the old page");
        {
            const auto abandoned = CreatePosixReplacement(directory_.Path("page.htm"), "page.htm",
                                                          AtALink::Follow, noUnnamedFiles);
            abandoned->WriteAll(std::string_view("half"));
            const std::vector<std::string> beside = EntriesOf(directory_.path());
            ASSERT_EQ(beside.size(), 2u);
            EXPECT_TRUE(beside[0].starts_with(".page.htm.") && beside[0].ends_with(".new"))
                << beside[0];
            EXPECT_EQ(directory_.ReadFile(beside[0]), "half");
        }
        EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
        EXPECT_EQ(directory_.ReadFile("page.htm"), "the old page");
        const auto file = CreatePosixReplacement(directory_.Path("page.htm"), "page.htm",
                                                 AtALink::Follow, noUnnamedFiles);
        file->WriteAll(std::string_view("the new page"));
        file->Close();
        EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
        EXPECT_EQ(directory_.ReadFile("page.htm"), "the new page");
    }
    const auto refused = [](int, mode_t) {
        errno = EACCES;
        return -1;
    };
    EXPECT_THROW(
        CreatePosixReplacement(directory_.Path("page.htm"), "page.htm", AtALink::Follow, refused),
        FileError);
    EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"page.htm"});
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Root replaces a file of another user's: it stays theirs, with its group, and with its
// set-group-ID bit, which a change of owner would have cleared.
TEST_F(PosixOsTest, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kOwner = 12345;
    constexpr gid_t kGroup = 23456;
    const std::string page = directory_.Path("page.htm");
    directory_.WriteFile("page.htm", "old");
    ASSERT_EQ(::chown(page.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(page.c_str(), 02640), 0);
    WriteThrough(os_, page, "new");
    const struct stat status = StatusOf(page);
    EXPECT_EQ(status.st_uid, kOwner);
    EXPECT_EQ(status.st_gid, kGroup);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
    EXPECT_EQ(directory_.ReadFile("page.htm"), "new");
}

// What `command` prints, or nothing when it fails.
std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        if (::pclose(pipe) != 0) output.clear();
    }
    return output;
}

// Extended attributes, and the access control list that the system keeps among them, stay
// with the page: a user given access to it keeps that access.
TEST_F(PosixOsTest, AReplacedFileKeepsItsExtendedAttributesAndItsAccessList) {
    const std::string page = directory_.Path("page.htm");
    directory_.WriteFile("page.htm", "old");
    if (::setxattr(page.c_str(), "user.origin", "camera", 6, 0) != 0) {
        GTEST_SKIP() << "no extended attributes here: " << std::strerror(errno);
    }
    const std::string listAccess = "getfacl --omit-header --absolute-names '" + page + "'";
    if (std::system(("setfacl -m u:12345:rw,g:23456:r '" + page + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "setfacl (Debian's acl) is missing, or this file system has no ACLs";
    }
    const std::string access = OutputOf(listAccess);
    ASSERT_PRED2(Contains, access, "user:12345:rw-");

    WriteThrough(os_, page, "new");
    EXPECT_EQ(OutputOf(listAccess), access);
    char value[16] = {};
    EXPECT_EQ(::getxattr(page.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "camera");
    EXPECT_EQ(directory_.ReadFile("page.htm"), "new");
}

// A pipe or a device is never even opened for reading: opening either may wait, or do what
// reading would. The system tells of every open of a file it watches.
TEST_F(PosixOsTest, APipeOrADeviceIsNotOpenedToBeRead) {
    ASSERT_EQ(::mkfifo(directory_.Path("pipe").c_str(), 0600), 0);
    std::vector<std::string> paths{directory_.Path("pipe"), "/dev/full"};
    // A device node of its own where root may make one, so that nobody else opens it meanwhile.
    if (::mknod(directory_.Path("zero").c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0) {
        paths.push_back(directory_.Path("zero"));
    }
    const HangGuard guard;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watcher, 0);
        ASSERT_GE(::inotify_add_watch(watcher, path.c_str(), IN_OPEN), 0);
        try {
            os_.OpenForReading(path);
            ADD_FAILURE() << "opened";
        } catch (const FileError& failure) {
            EXPECT_PRED2(Contains, failure.what(), "not a regular file");
        }
        alignas(inotify_event) char events[4096];
        EXPECT_EQ(::read(watcher, events, sizeof events), -1) << "it was opened";
        // The watch works: an open of our own is told.
        const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(opened, 0);
        ::close(opened);
        EXPECT_GT(::read(watcher, events, sizeof events), 0);
        ::close(watcher);
    }
}

// A file whose name the program makes up replaces a symbolic link planted there, and writes
// nothing where the link leads.
TEST_F(PosixOsTest, AReplacementOfTheNameItselfReplacesAPlantedLink) {
    directory_.WriteFile("elsewhere.txt", "not to be written");
    std::filesystem::create_symlink(directory_.Path("elsewhere.txt"), directory_.Path("shot.png"));
    std::filesystem::create_symlink(directory_.Path("nowhere.txt"),
                                    directory_.Path("dangling.png"));
    for (const char* name : {"shot.png", "dangling.png"}) {
        const auto file = CreatePosixReplacement(directory_.Path(name), name, AtALink::Replace);
        file->WriteAll(std::string_view("picture"));
        file->Close();
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(directory_.Path(name))))
            << name;
        EXPECT_EQ(directory_.ReadFile(name), "picture");
    }
    EXPECT_EQ(directory_.ReadFile("elsewhere.txt"), "not to be written");
    EXPECT_EQ(EntriesOf(directory_.path()),
              (std::vector<std::string>{"dangling.png", "elsewhere.txt", "shot.png"}));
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

TEST_F(PosixOsTest, ACurrentDirectoryThatWasRemovedIsToldInASentence) {
    directory_.MakeDirectory("gone");
    const CurrentDirectoryChange change(directory_.Path("gone"));
    std::filesystem::remove(directory_.Path("gone"));
    try {
        os_.CurrentDirectory();
        FAIL() << "a removed current directory was read";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "Cannot read the current directory: No such file or directory.");
    }
}

// How a draft ends, and what it leaves, with the target there before or not.
struct DraftEnding {
    const char* what;
    bool targetThere;
    enum class End { Publish, PublishIfNew, Abandon } end;
    bool published;      // what PublishIfNew answers
    const char* target;  // the target's bytes afterwards; null: no target
    const char* draft;   // the draft's bytes afterwards; null: no draft
};

const DraftEnding kDraftEndings[] = {
    {"published over a target", true, DraftEnding::End::Publish, true, "lines\n", nullptr},
    {"published, no target", false, DraftEnding::End::Publish, true, "lines\n", nullptr},
    {"published only if new, target there", true, DraftEnding::End::PublishIfNew, false, "old\n",
     "lines\n"},
    {"published only if new, no target", false, DraftEnding::End::PublishIfNew, true, "lines\n",
     nullptr},
    {"abandoned", true, DraftEnding::End::Abandon, false, "old\n", "lines\n"},
};

std::optional<std::string> ContentsOf(const TemporaryDirectory& directory, const char* name) {
    if (!directory.Exists(name)) return std::nullopt;
    return directory.ReadFile(name);
}

std::optional<std::string> Maybe(const char* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

TEST_F(PosixOsTest, ADraftIsWrittenBesideItsTargetAndTakesItsPlaceOnlyWhenPublished) {
    for (const DraftEnding& c : kDraftEndings) {
        SCOPED_TRACE(c.what);
        const TemporaryDirectory directory;
        if (c.targetThere) directory.WriteFile("rec.qms", "old\n");
        {
            const std::unique_ptr<DraftFile> draft =
                os_.CreateDraft(directory.Path("rec.qms"), OlderDraft::Keep);
            draft->WriteAll(std::string_view("lines\n"));
            // Each write is in the file at once, for a run killed now to leave it.
            EXPECT_EQ(directory.ReadFile("rec.qms.partial"), "lines\n");
            if (c.end == DraftEnding::End::Publish) draft->Publish();
            if (c.end == DraftEnding::End::PublishIfNew) {
                EXPECT_EQ(draft->PublishIfNew(), c.published);
            }
        }
        EXPECT_EQ(ContentsOf(directory, "rec.qms"), Maybe(c.target));
        EXPECT_EQ(ContentsOf(directory, "rec.qms.partial"), Maybe(c.draft));
        // Nothing hidden is left beside them.
        for (const std::string& name : EntriesOf(directory.path())) {
            EXPECT_TRUE(name == "rec.qms" || name == "rec.qms.partial") << name;
        }
    }
}

TEST_F(PosixOsTest, ANewDraftLeavesTheOldOneToWhoeverReadsIt) {
    directory_.WriteFile("rec.qms.partial", "the old draft\n");
    const std::unique_ptr<FileHandle> reader =
        os_.OpenForReading(directory_.Path("rec.qms.partial"));
    const std::unique_ptr<DraftFile> draft =
        os_.CreateDraft(directory_.Path("rec.qms"), OlderDraft::Replace);
    draft->WriteAll(std::string_view("new\n"));
    std::string read(64, '\0');
    read.resize(reader->Read(read));
    EXPECT_EQ(read, "the old draft\n");
    EXPECT_EQ(directory_.ReadFile("rec.qms.partial"), "new\n");
    EXPECT_EQ(draft->Name(), directory_.Path("rec.qms.partial"));
}

TEST_F(PosixOsTest, ADraftThatKeepsTheOlderOnesTakesTheFirstFreeNameBesideThem) {
    directory_.WriteFile("rec.qms.partial", "first\n");
    directory_.WriteFile("rec.qms.2.partial", "second\n");
    const std::unique_ptr<DraftFile> draft =
        os_.CreateDraft(directory_.Path("rec.qms"), OlderDraft::Keep);
    EXPECT_EQ(draft->Name(), directory_.Path("rec.qms.3.partial"));
    draft->WriteAll(std::string_view("third\n"));
    EXPECT_EQ(directory_.ReadFile("rec.qms.3.partial"), "third\n");
    draft->Publish();
    EXPECT_EQ(directory_.ReadFile("rec.qms"), "third\n");
    EXPECT_EQ(directory_.ReadFile("rec.qms.partial"), "first\n");
    EXPECT_EQ(directory_.ReadFile("rec.qms.2.partial"), "second\n");
    EXPECT_EQ(EntriesOf(directory_.path()),
              (std::vector<std::string>{"rec.qms", "rec.qms.2.partial", "rec.qms.partial"}));
}

// What another run meets that starts a draft of `target`: its refusal, or "made".
std::string AnotherRunsDraft(const std::string& target, OlderDraft older) {
    try {
        PosixOs().CreateDraft(target, older);
        return "made";
    } catch (const FileError& error) {
        return error.what();
    }
}

TEST_F(PosixOsTest, ADraftIsLockedAgainstAnotherRunUntilItIsPublished) {
    const std::string target = directory_.Path("rec.qms");
    const std::string refusal =
        "Cannot create \"" + target + ".partial\": " + std::string(kBeingRecorded) + ".";
    const std::unique_ptr<DraftFile> draft = os_.CreateDraft(target, OlderDraft::Keep);
    draft->WriteAll(std::string_view("lines\n"));
    // Another process, whichever way it would treat an older draft, is refused at once.
    for (const OlderDraft older : {OlderDraft::Keep, OlderDraft::Replace}) {
        EXPECT_EQ(RunInChild([&] { return AnotherRunsDraft(target, older) == refusal ? 0 : 1; }),
                  0);
    }
    EXPECT_EQ(EntriesOf(directory_.path()), std::vector<std::string>{"rec.qms.partial"});
    draft->Publish();
    EXPECT_EQ(
        RunInChild([&] { return AnotherRunsDraft(target, OlderDraft::Keep) == "made" ? 0 : 1; }),
        0);
}

TEST_F(PosixOsTest, ADraftWhoseNameAnotherFileTookIsNeitherPublishedNorRemoved) {
    directory_.WriteFile("rec.qms", "old\n");
    directory_.WriteFile("theirs", "another run's\n");
    for (const DraftEnding::End end :
         {DraftEnding::End::Publish, DraftEnding::End::PublishIfNew, DraftEnding::End::Abandon}) {
        const std::unique_ptr<DraftFile> draft =
            os_.CreateDraft(directory_.Path("rec.qms"), OlderDraft::Replace);
        draft->WriteAll(std::string_view("ours\n"));
        std::filesystem::copy_file(directory_.Path("theirs"), directory_.Path("theirs.new"));
        std::filesystem::rename(directory_.Path("theirs.new"), directory_.Path("rec.qms.partial"));
        try {
            if (end == DraftEnding::End::Publish) draft->Publish();
            if (end == DraftEnding::End::PublishIfNew) draft->PublishIfNew();
            if (end == DraftEnding::End::Abandon) draft->Remove();
            ADD_FAILURE() << "another run's file was taken for the draft";
        } catch (const FileError& error) {
            EXPECT_EQ(error.reason(), kDraftTakenOver);
        }
        EXPECT_EQ(directory_.ReadFile("rec.qms"), "old\n");
        EXPECT_EQ(directory_.ReadFile("rec.qms.partial"), "another run's\n");
    }
}

TEST_F(PosixOsTest, ADraftOfWhatIsNoRegularFileIsRefused) {
    directory_.MakeDirectory("folder.qms");
    EXPECT_THROW(os_.CreateDraft(directory_.Path("folder.qms"), OlderDraft::Keep), FileError);
    EXPECT_THROW(os_.CreateDraft("/dev/null", OlderDraft::Keep), FileError);
    directory_.MakeDirectory("taken.qms.partial");
    EXPECT_THROW(os_.CreateDraft(directory_.Path("taken.qms"), OlderDraft::Replace), FileError);
    EXPECT_EQ(EntriesOf(directory_.path()),
              (std::vector<std::string>{"folder.qms", "taken.qms.partial"}));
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
