// The image copy on real files: a target that already holds the image is left as it is, any
// other is replaced, and what the copy refuses stays refused.

#include "OsTestSupport.h"
#include "answers/HomepageAnswers.h"
#include "shell/Interruption.h"
#include "shell/Platform.h"
#include "shell/posix/PosixOs.h"
#include "support/FakeUi.h"
#include "writer/ImagePlacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// An image of several pieces of a copy, every byte value in it.
std::string ImageBytes() {
    std::string bytes(100'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
    return bytes;
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

bool SameTime(const timespec& first, const timespec& second) {
    return first.tv_sec == second.tv_sec && first.tv_nsec == second.tv_nsec;
}

// Watches a folder for anything that writes in it: a file made, named, renamed into it,
// written or changed in its attributes.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder)
        : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(
            watch_, folder.c_str(),
            IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE);
    }
    ~FolderWatch() { ::close(watch_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool SawAWrite() const {
        pollfd ready{watch_, POLLIN, 0};
        return ::poll(&ready, 1, 0) == 1;
    }

private:
    int watch_;
};

// A page folder "web" and an image folder "pics" that the unprivileged user may work in.
class ImageCopyOnDisk : public ::testing::Test {
protected:
    ImageCopyOnDisk() {
        fs::permissions(directory_.path(), fs::perms(0755));
        directory_.MakeDirectory("pics");
        directory_.MakeDirectory("web");
        fs::permissions(directory_.Path("web"), fs::perms(0777));
        directory_.WriteFile("pics/me.gif", image_);
    }

    bool Copy() { return CopyImageFile(os_, source_, target_); }

    // Whether the picture is placed beside the page, the user agreeing, by a run of the system's
    // unprivileged user (root's runs are not stopped by permissions).
    bool PlacedByOrdinaryUser() {
        const int status = RunInChild([this] {
            if (!BecomeOrdinaryUser()) return 2;
            test::FakeUi ui;
            ui.boxAnswers = {IDYES};
            PosixOs os;
            Platform platform{ui, os};
            PictureAnswers picture{source_, true, false, {}};
            PlacePicture(picture, directory_.Path("web/home.htm"), platform);
            if (!picture.includePicture) return 1;
            return picture.placedPicturePath == target_ ? 0 : 3;
        });
        EXPECT_NE(status, 2) << "cannot become the unprivileged user";
        EXPECT_NE(status, 3) << "placed under another name";
        return status == 0;
    }

    TemporaryDirectory directory_;
    PosixOs os_;
    const std::string image_ = ImageBytes();
    const std::string source_ = directory_.Path("pics/me.gif");
    const std::string target_ = directory_.Path("web/me.gif");
};

// Neither rewritten nor renamed over nor touched: the same file, its times as they were, and
// nothing made beside it, also where the target's name is a link to the image's copy elsewhere.
TEST_F(ImageCopyOnDisk, ATargetHoldingTheSameBytesIsLeftAsItIs) {
    struct Case {
        const char* what;
        const char* file;  // where the bytes lie; the target links to it when not the target
    };
    const Case cases[] = {{"a file", "web/me.gif"}, {"a link to a file", "store/me.gif"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(directory_.Path("store"));
        fs::remove(target_);
        directory_.MakeDirectory("store");
        const std::string file = directory_.Path(c.file);
        directory_.WriteFile(c.file, image_);
        if (file != target_) fs::create_symlink(file, target_);
        // An hour back, so that a rewrite within the clock's step still shows.
        const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), anHourAgo, 0), 0);
        const struct stat before = StatusOf(file);
        const FolderWatch web(directory_.Path("web"));
        const FolderWatch store(directory_.Path("store"));

        EXPECT_TRUE(Copy());

        const struct stat after = StatusOf(file);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(SameTime(after.st_mtim, before.st_mtim));
        EXPECT_TRUE(SameTime(after.st_ctim, before.st_ctim));
        EXPECT_FALSE(web.SawAWrite());
        EXPECT_FALSE(store.SawAWrite());
        EXPECT_EQ(file == target_, !fs::is_symlink(target_));
        EXPECT_EQ(EntriesOf(directory_.Path("web")), std::vector<std::string>{"me.gif"});
    }
}

TEST_F(ImageCopyOnDisk, ATargetThatDiffersInAnyByteOrInSizeIsReplaced) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string firstByte = image_;
    firstByte.front() = static_cast<char>(firstByte.front() ^ 1);
    std::string lastByte = image_;
    lastByte.back() = static_cast<char>(lastByte.back() ^ 1);
    const Case cases[] = {
        {"the first byte differs", firstByte},
        {"the last byte differs", lastByte},
        {"one byte shorter", image_.substr(0, image_.size() - 1)},
        {"one byte longer", image_ + 'x'},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        directory_.WriteFile("web/me.gif", c.bytes);
        const ino_t before = StatusOf(target_).st_ino;
        EXPECT_TRUE(Copy());
        EXPECT_TRUE(directory_.ReadFile("web/me.gif") == image_) << "not the image's bytes";
        EXPECT_NE(StatusOf(target_).st_ino, before);
        EXPECT_EQ(EntriesOf(directory_.Path("web")), std::vector<std::string>{"me.gif"});
    }
}

// What the copy refuses is refused whether or not the target holds the image's bytes, and the
// picture is dropped from the page just the same; nothing is opened that should not be.
TEST_F(ImageCopyOnDisk, ATargetTheCopyRefusesStaysRefusedWhateverItHolds) {
    struct Case {
        const char* what;
        void (*make)(const TemporaryDirectory&, const std::string& bytes);
    };
    const Case cases[] = {
        {"a read-only file",
         [](const TemporaryDirectory& directory, const std::string& bytes) {
             directory.WriteFile("web/me.gif", bytes);
             fs::permissions(directory.Path("web/me.gif"), fs::perms(0444));
         }},
        {"a writable file in a read-only folder",
         [](const TemporaryDirectory& directory, const std::string& bytes) {
             directory.WriteFile("web/me.gif", bytes);
             fs::permissions(directory.Path("web/me.gif"), fs::perms(0666));
             fs::permissions(directory.Path("web"), fs::perms(0755));
         }},
        {"a pipe",
         [](const TemporaryDirectory& directory, const std::string&) {
             ASSERT_EQ(::mkfifo(directory.Path("web/me.gif").c_str(), 0666), 0);
         }},
        {"a link to a device",
         [](const TemporaryDirectory& directory, const std::string&) {
             fs::create_symlink("/dev/null", directory.Path("web/me.gif"));
         }},
        {"a folder", [](const TemporaryDirectory& directory,
                        const std::string&) { directory.MakeDirectory("web/me.gif"); }},
    };
    const std::string images[] = {image_, "other bytes", ""};
    for (const Case& c : cases) {
        for (const std::string& image : images) {
            SCOPED_TRACE(testing::Message()
                         << c.what << ", an image of " << image.size() << " bytes");
            directory_.WriteFile("pics/me.gif", image);
            c.make(directory_, image_);
            const HangGuard guard;
            EXPECT_FALSE(PlacedByOrdinaryUser());
            fs::permissions(directory_.Path("web"), fs::perms(0777));
            EXPECT_EQ(EntriesOf(directory_.Path("web")), std::vector<std::string>{"me.gif"});
            if (fs::is_regular_file(fs::symlink_status(target_))) {
                EXPECT_TRUE(directory_.ReadFile("web/me.gif") == image_) << "changed";
            }
            fs::remove_all(target_);
        }
    }
}

// A target that may be written but not read cannot be compared: it is replaced, as before.
TEST_F(ImageCopyOnDisk, ATargetThatCannotBeReadIsCopiedOver) {
    directory_.WriteFile("web/me.gif", image_);
    fs::permissions(target_, fs::perms(0222));
    const ino_t before = StatusOf(target_).st_ino;
    EXPECT_TRUE(PlacedByOrdinaryUser());
    EXPECT_NE(StatusOf(target_).st_ino, before);
    EXPECT_TRUE(directory_.ReadFile("web/me.gif") == image_) << "not the image's bytes";
    EXPECT_EQ(EntriesOf(directory_.Path("web")), std::vector<std::string>{"me.gif"});
}

// A run asked to end while it compares ends there, as it would in the copy, and leaves the target
// as it was, with nothing beside it.
TEST_F(ImageCopyOnDisk, ARequestToEndDuringTheComparisonEndsTheRunAndLeavesTheTarget) {
    std::string lastByte = image_;
    lastByte.back() = static_cast<char>(lastByte.back() ^ 1);
    for (const std::string& bytes : {image_, lastByte}) {
        SCOPED_TRACE(bytes == image_ ? "the same bytes" : "the last byte differs");
        directory_.WriteFile("web/me.gif", bytes);
        const int status = RunInChild([this] {
            RequestInterruption(SIGTERM);
            try {
                static_cast<void>(Copy());
            } catch (const Interrupted&) {
                return 0;
            }
            return 1;
        });
        EXPECT_EQ(status, 0) << "the copy did not end";
        EXPECT_TRUE(directory_.ReadFile("web/me.gif") == bytes) << "changed";
        EXPECT_EQ(EntriesOf(directory_.Path("web")), std::vector<std::string>{"me.gif"});
    }
}

}  // namespace
}  // namespace qm
