// The Windows back end on real files of a scratch folder, as Wine or Windows gives them.

#include "shell/File.h"
#include "shell/FileError.h"
#include "shell/win32/WideText.h"
#include "shell/win32/Win32File.h"
#include "shell/win32/Win32Os.h"
#include "shell/win32/WindowsApi.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"
#include "writer/ImagePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) { return qm::Utf8Text(path.wstring()); }

class Win32OsTest : public ::testing::Test {
protected:
    Win32OsTest() {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("qm-win32-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    // With the folders beyond the old length limit, which std::filesystem does not remove.
    ~Win32OsTest() override { qm::test::RemoveTree(folder_); }

    std::string PathOf(const std::string& name) const { return Utf8(folder_) + '\\' + name; }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / qm::WideText(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& path) {
        qm::File file;
        file.OpenForReading(os_, path);
        std::string bytes(4096, '\0');
        bytes.resize(file.ReadToFill(bytes));
        file.Close();
        return bytes;
    }
    void Replace(const std::string& path, const std::string& bytes) {
        qm::File file;
        file.CreateReplacement(os_, path);
        file.Write(bytes);
        file.Close();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(Utf8(entry.path().filename()));
        }
        return names;
    }
    // The reason of the FileError that `action` throws.
    template <typename Action>
    std::string ReasonOf(Action&& action) {
        try {
            action();
        } catch (const qm::FileError& error) {
            return error.reason();
        }
        return "no error";
    }

    fs::path folder_;
    qm::Win32Os os_;
};

TEST_F(Win32OsTest, AReplacementTakesThePlaceOfTheOldFileWholeAndLeavesNothingBeside) {
    Write("page.htm", "old");
    Replace(PathOf("page.htm"), "new page");
    EXPECT_EQ(Read(PathOf("page.htm")), "new page");
    Replace(PathOf("new.htm"), "first");
    EXPECT_EQ(Read(PathOf("new.htm")), "first");
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(Win32OsTest, AnAbandonedReplacementLeavesTheOldFileAsItWas) {
    Write("page.htm", "old");
    {
        qm::File file;
        file.CreateReplacement(os_, PathOf("page.htm"));
        file.Write(std::string("half"));
    }
    EXPECT_EQ(Read(PathOf("page.htm")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(Win32OsTest, AReadOnlyFileIsRefusedAndKept) {
    Write("page.htm", "old");
    fs::permissions(folder_ / "page.htm", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(ReasonOf([&] { Replace(PathOf("page.htm"), "new"); }),
              qm::Win32Reason(ERROR_ACCESS_DENIED));
    EXPECT_EQ(Read(PathOf("page.htm")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

// An image copy leaves a target that holds its bytes as it is, its time unchanged, replaces one
// that differs, and refuses a read-only one whatever it holds.
TEST_F(Win32OsTest, AnImageCopyLeavesATargetOfTheSameBytesAndReplacesAnyOther) {
    struct Case {
        const char* what;
        std::string target;
        bool readOnly;
        bool copied;
        bool rewritten;
    };
    const std::string image(40'000, 'i');
    const Case cases[] = {
        {"the same bytes", image, false, true, false},
        {"the last byte differs", image.substr(0, image.size() - 1) + 'x', false, true, true},
        {"one byte shorter", image.substr(1), false, true, true},
        {"read-only, the same bytes", image, true, false, false},
    };
    fs::create_directory(folder_ / "pics");
    Write("pics\\me.gif", image);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("me.gif", c.target);
        const fs::path target = folder_ / "me.gif";
        const fs::file_time_type anHourAgo = fs::last_write_time(target) - std::chrono::hours(1);
        fs::last_write_time(target, anHourAgo);
        if (c.readOnly) fs::permissions(target, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(qm::CopyImageFile(os_, PathOf("pics\\me.gif"), PathOf("me.gif")), c.copied);
        EXPECT_EQ(fs::last_write_time(target) != anHourAgo, c.rewritten);
        EXPECT_TRUE(qm::test::ReadFile(target) == (c.copied ? image : c.target));
        EXPECT_EQ(Names(), (std::vector<std::string>{"me.gif", "pics"}));
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(Win32OsTest, AFileHeldOpenWithoutSharingIsNotReplacedAndNothingIsLost) {
    Write("page.htm", "old");
    const HANDLE held = ::CreateFileW(qm::WideText(PathOf("page.htm")).c_str(), GENERIC_READ, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_NE(ReasonOf([&] { Replace(PathOf("page.htm"), "new"); }), "no error");
    ::CloseHandle(held);
    EXPECT_EQ(Read(PathOf("page.htm")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

// In the system's words, or the program's own: never the C library's words of Unix.
TEST_F(Win32OsTest, WhatIsNoDiskFileIsRefusedForReadingInWindowsWords) {
    fs::create_directory(folder_ / "pics");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {"CON", "It is not a regular file"},
        {"nul.txt", "It is not a regular file"},
        {PathOf("COM1.htm"), "It is not a regular file"},
        {PathOf("lpt9"), "It is not a regular file"},
        {PathOf("aux .gif"), "It is not a regular file"},
        {PathOf("pics"), "It is a folder"},
        {PathOf("missing.htm"), qm::Win32Reason(ERROR_FILE_NOT_FOUND)},
        {PathOf("nowhere\\missing.htm"), qm::Win32Reason(ERROR_PATH_NOT_FOUND)},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_EQ(ReasonOf([&] { Read(path); }), reason) << path;
    }
    EXPECT_EQ(ReasonOf([&] { Replace(PathOf("pics"), "x"); }), "It is a folder");
    EXPECT_EQ(ReasonOf([&] { Replace(PathOf("con.htm"), "x"); }), "It is not a regular file");
}

// Every path that Windows would read as another file, as a device or not at all is refused for
// reading and writing alike, and the file it resembles keeps its bytes.
TEST_F(Win32OsTest, NamesOfNoDiskFileAreRefusedAndNothingIsLost) {
    Write("page.htm", "old");
    fs::create_directory(folder_ / "sub");
    const std::string names[] = {
        "page.htm.",  "page.htm ",  "page.htm:hidden", "page.htm::$DATA", "pa<ge.htm",
        "pa>ge.htm",  "pa\"ge.htm", "pa|ge.htm",       "pa?ge.htm",       "pa*ge.htm",
        "nul",        "CON.htm",    "sub\\aux.txt",    "sub.\\page.htm",  "sub \\page.htm",
        "com9.x.htm", "prn  .htm",
    };
    for (const std::string& name : names) {
        const std::string path = PathOf(name);
        EXPECT_NE(ReasonOf([&] { Read(path); }), "no error") << name;
        EXPECT_NE(ReasonOf([&] { Replace(path, "new"); }), "no error") << name;
        EXPECT_NE(ReasonOf([&] { os_.CreateDraft(path, qm::OlderDraft::Keep); }), "no error")
            << name;
        EXPECT_FALSE(os_.IsSameFile(path, PathOf("page.htm"))) << name;
    }
    EXPECT_EQ(Read(PathOf("page.htm")), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"page.htm", "sub"}));
    EXPECT_TRUE(fs::is_empty(folder_ / "sub"));
}

// A drive that does not exist, and a share of a server that does not: Windows says the share's
// network path is not found, Wine that it has no network of that kind, in its own words. Windows
// calls the drive a path not found, Wine a file.
TEST_F(Win32OsTest, APlaceThatDoesNotExistHoldsNoFile) {
    const std::string drive = "Q:\\page.htm";
    const std::vector<std::string> notFound{qm::Win32Reason(ERROR_FILE_NOT_FOUND),
                                            qm::Win32Reason(ERROR_PATH_NOT_FOUND),
                                            qm::Win32Reason(ERROR_INVALID_DRIVE)};
    for (const std::string& reason :
         {ReasonOf([&] { Read(drive); }), ReasonOf([&] { Replace(drive, "new"); })}) {
        EXPECT_NE(std::ranges::find(notFound, reason), notFound.end()) << reason;
    }
    const std::string share = "\\\\nowhere\\share\\page.htm";
    EXPECT_NE(ReasonOf([&] { Read(share); }), "no error");
    EXPECT_NE(ReasonOf([&] { Replace(share, "new"); }), "no error");
    for (const std::string& path : {drive, share}) EXPECT_FALSE(os_.IsSameFile(path, path));
}

// On a small disk that the test run mounts (tests/Windows.cmake), reached through Wine's Z:.
TEST_F(Win32OsTest, AFullDiskLeavesTheOldFileWholeAndNothingBeside) {
    const std::optional<std::string> disk = qm::test::SmallDiskFolder();
    if (!disk) GTEST_SKIP() << "no small disk was mounted for this run";
    const std::string page = *disk + "\\page.htm";
    Replace(page, "old");
    // In the system's words, whether some bytes fitted or none.
    const std::string reason = ReasonOf([&] { Replace(page, std::string(1 << 20, 'x')); });
    EXPECT_EQ(reason, qm::Win32Reason(ERROR_DISK_FULL));
    EXPECT_EQ(Read(page), "old");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(qm::WideText(*disk))) {
        names.push_back(Utf8(entry.path().filename()));
    }
    EXPECT_EQ(names, std::vector<std::string>{"page.htm"});
    fs::remove(qm::WideText(page));
}

TEST_F(Win32OsTest, OneFileByAnyCaseSeparatorOrSpellingOfItsName) {
    Write("Me.gif", "GIF89a");
    std::string forward = PathOf("ME.GIF");
    for (char& c : forward) {
        if (c == '\\') c = '/';
    }
    EXPECT_TRUE(os_.IsSameFile(PathOf("Me.gif"), PathOf("me.GIF")));
    EXPECT_TRUE(os_.IsSameFile(PathOf("Me.gif"), forward));
    EXPECT_TRUE(os_.IsSameFile(PathOf("Me.gif"), "\\\\?\\" + PathOf("Me.gif")));
    Write("other.gif", "GIF89a");
    EXPECT_FALSE(os_.IsSameFile(PathOf("Me.gif"), PathOf("other.gif")));
    EXPECT_FALSE(os_.IsSameFile(PathOf("missing.gif"), PathOf("missing.gif")));
    EXPECT_FALSE(os_.IsSameFile("CON", "CON"));
}

// A long name and its 8.3 short name, each in another case, are one file. Wine makes up a short
// name for a long one as Windows does, when the file is asked for it.
TEST_F(Win32OsTest, OneFileByItsShortNameAndItsLongName) {
    Write("My Homepage Picture.gif", "GIF89a");
    Write("My Homepage Photo.gif", "GIF89a");
    const std::wstring long_name = qm::WideText(PathOf("My Homepage Picture.gif"));
    std::wstring short_name(MAX_PATH, L'\0');
    const DWORD length = ::GetShortPathNameW(long_name.c_str(), short_name.data(), MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
    short_name.resize(length);
    const std::string short_path = qm::Utf8Text(short_name);
    const std::string short_file = short_path.substr(short_path.rfind('\\') + 1);
    ASSERT_NE(short_file, "My Homepage Picture.gif");
    ASSERT_LE(short_file.size(), 12u) << short_file;
    std::string short_lower = short_path;
    for (char& c : short_lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& spelling : {short_path, short_lower}) {
        EXPECT_TRUE(os_.IsSameFile(PathOf("My Homepage Picture.gif"), spelling)) << spelling;
        EXPECT_TRUE(os_.IsSameFile(spelling, PathOf("MY HOMEPAGE PICTURE.GIF"))) << spelling;
        EXPECT_FALSE(os_.IsSameFile(spelling, PathOf("My Homepage Photo.gif"))) << spelling;
    }
    EXPECT_EQ(Read(short_lower), "GIF89a");
}

// The attributes that a user set on a page stay on it when the page is written again. A file
// just written is marked for backup (the archive attribute); Wine shows that attribute on every
// file, and its ReplaceFileW by itself drops the hidden and system ones.
TEST_F(Win32OsTest, AReplacedFileKeepsItsAttributes) {
    const DWORD kept[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_SYSTEM,
                          FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE};
    for (const DWORD attributes : kept) {
        Write("page.htm", "old");
        const std::wstring page = qm::WideText(PathOf("page.htm"));
        ASSERT_TRUE(::SetFileAttributesW(page.c_str(), attributes));
        const DWORD before = ::GetFileAttributesW(page.c_str());
        ASSERT_EQ(before & attributes, attributes);
        Replace(PathOf("page.htm"), "new");
        EXPECT_EQ(Read(PathOf("page.htm")), "new") << attributes;
        EXPECT_EQ(::GetFileAttributesW(page.c_str()), before | FILE_ATTRIBUTE_ARCHIVE)
            << attributes;
        EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"}) << attributes;
        ASSERT_TRUE(::SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_NORMAL));
        fs::remove(folder_ / "page.htm");
    }
}

TEST_F(Win32OsTest, NamesCrossTheBoundaryByTheTextRule) {
    // "café" in UTF-8 and in Windows-1252 is one name on Windows.
    Replace(PathOf("caf\xC3\xA9.htm"), "utf-8");
    EXPECT_EQ(Read(PathOf("caf\xE9.htm")), "utf-8");
    EXPECT_EQ(Names(), std::vector<std::string>{"caf\xC3\xA9.htm"});
}

// Around the old limit of 260 characters, with the ending NUL, and well past it.
TEST_F(Win32OsTest, PathsAtAndPastTheOldLimitWork) {
    const std::string folder = PathOf(std::string(80, 'a')) + '\\' + std::string(80, 'b');
    fs::create_directories(fs::path(qm::WideText("\\\\?\\" + folder)));
    for (const std::size_t length : {259u, 260u, 261u, 400u}) {
        std::string path = folder + '\\';
        ASSERT_LT(path.size() + 4, length);
        path += std::string(length - path.size() - 4, 'c') + ".htm";
        ASSERT_EQ(path.size(), length);
        if (length == 400u) {
            path = folder + '\\' + std::string(130, 'd');
            fs::create_directory(fs::path(qm::WideText("\\\\?\\" + path)));
            path += "\\page.htm";
        }
        Replace(path, "long");
        EXPECT_EQ(Read(path), "long") << length;
        EXPECT_TRUE(os_.IsSameFile(path, path)) << length;
    }
}

TEST_F(Win32OsTest, ADraftIsVisibleUntilItIsPublished) {
    Write("rec.txt", "old");
    auto draft = os_.CreateDraft(PathOf("rec.txt"), qm::OlderDraft::Keep);
    EXPECT_EQ(draft->Name(), PathOf("rec.txt.partial"));
    draft->WriteAll(std::string("line"));
    // Each write is in the draft at once, for whoever looks after a crash.
    EXPECT_EQ(Read(PathOf("rec.txt.partial")), "line");
    EXPECT_EQ(Read(PathOf("rec.txt")), "old");
    EXPECT_FALSE(draft->PublishIfNew());
    EXPECT_EQ(Read(PathOf("rec.txt.partial")), "line");
    // A draft that keeps the older one takes a name of its own beside it.
    auto own = os_.CreateDraft(PathOf("rec.txt"), qm::OlderDraft::Keep);
    EXPECT_EQ(own->Name(), PathOf("rec.txt.2.partial"));
    own->WriteAll(std::string("own"));
    own->Publish();
    EXPECT_EQ(Read(PathOf("rec.txt")), "own");
    EXPECT_EQ(Read(PathOf("rec.txt.partial")), "line");
    // One that replaces it takes its name.
    auto again = os_.CreateDraft(PathOf("rec.txt"), qm::OlderDraft::Replace);
    EXPECT_EQ(again->Name(), PathOf("rec.txt.partial"));
    again->WriteAll(std::string("whole"));
    again->Publish();
    EXPECT_EQ(Read(PathOf("rec.txt")), "whole");
    EXPECT_EQ(Names(), std::vector<std::string>{"rec.txt"});
}

TEST_F(Win32OsTest, ADraftIsLockedAgainstAnotherUntilItIsPublished) {
    auto draft = os_.CreateDraft(PathOf("rec.txt"), qm::OlderDraft::Keep);
    draft->WriteAll(std::string("ours"));
    // The lock keeps no reader out: a run resuming the draft reads it.
    EXPECT_EQ(Read(PathOf("rec.txt.partial")), "ours");
    for (const qm::OlderDraft older : {qm::OlderDraft::Keep, qm::OlderDraft::Replace}) {
        EXPECT_EQ(ReasonOf([&] { os_.CreateDraft(PathOf("rec.txt"), older); }),
                  std::string(qm::kBeingRecorded));
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"rec.txt.partial"});
    draft->Publish();
    EXPECT_EQ(ReasonOf([&] { os_.CreateDraft(PathOf("rec.txt"), qm::OlderDraft::Keep); }),
              "no error");
}

TEST_F(Win32OsTest, TheCurrentDirectoryIsAFullDosPath) {
    const std::string current = os_.CurrentDirectory();
    ASSERT_GE(current.size(), 3u);
    EXPECT_EQ(current[1], ':');
    EXPECT_EQ(current[2], '\\');
}

TEST_F(Win32OsTest, ALibraryIsLoadedOnlyFromTheFoldersGiven) {
    qm::Win32Os os({Utf8(folder_)});
    EXPECT_EQ(os.LoadLibrary("kernel32.dll"), nullptr);
}

}  // namespace
