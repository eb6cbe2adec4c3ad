// The program on the real files of this system that are not regular files: a pipe, a folder
// and a device, in each of the four places where a user names a file. None of them may make the
// program wait, and none may cost a byte of a file that is there.

#include "OsTestSupport.h"
#include "answers/HomepageAnswers.h"
#include "pages/TextImport.h"
#include "resources/ResourceIds.h"
#include "shell/File.h"
#include "shell/FileError.h"
#include "shell/Platform.h"
#include "shell/Ui.h"
#include "shell/posix/PosixOs.h"
#include "support/FakeUi.h"
#include "writer/HomepageWriter.h"
#include "writer/ImagePlacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// A page folder "web" with a page and the copies of earlier runs, and a folder "special" for
// the file under test.
class SpecialFilesTest : public ::testing::Test {
protected:
    SpecialFilesTest() {
        directory_.MakeDirectory("web");
        directory_.MakeDirectory("special");
        for (const char* name : {"page.htm", "me.gif", "full"}) {
            directory_.WriteFile(std::string("web/") + name, std::string("the old ") + name);
        }
        answers_.complete.outputFile = directory_.Path("web/page.htm");
    }

    void PlacePicture() {
        qm::PlacePicture(answers_.picture, answers_.complete.outputFile, platform_);
    }
    void PlaceBackgroundImage() {
        qm::PlaceBackgroundImage(answers_.background, answers_.complete.outputFile, platform_);
    }
    bool WriteHomepage() { return qm::WriteHomepage(answers_, output_, platform_); }

    // The folder "web" as the tests left it: every file there with its bytes.
    std::vector<std::string> PageFolder() const {
        std::vector<std::string> contents;
        for (const std::string& name : EntriesOf(directory_.Path("web"))) {
            contents.push_back(name + ": " + directory_.ReadFile("web/" + name));
        }
        return contents;
    }

    const std::vector<std::string> kUntouched{"full: the old full", "me.gif: the old me.gif",
                                              "page.htm: the old page.htm"};

    TemporaryDirectory directory_;
    test::FakeUi ui_;
    PosixOs os_;
    Platform platform_{ui_, os_};
    File output_;
    HomepageAnswers answers_;
};

enum class Kind { Pipe, Folder, Device };

struct KindCase {
    const char* name;
    Kind kind;
};

const KindCase kKinds[] = {
    {"a pipe", Kind::Pipe},
    {"a folder", Kind::Folder},
    {"a device", Kind::Device},
};

// Makes the special file of that kind, named me.gif where it can be, and returns its path.
std::string MakeSpecialFile(const TemporaryDirectory& directory, Kind kind) {
    const std::string path = directory.Path("special/me.gif");
    switch (kind) {
        case Kind::Pipe:
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return path;
        case Kind::Folder:
            fs::create_directory(path);
            return path;
        case Kind::Device:
            // Endless zeros to read, and no room to write.
            return "/dev/full";
    }
    return path;
}

TEST_F(SpecialFilesTest, APictureThatIsNotARegularFileIsDropped) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        PictureAnswers& picture = answers_.picture;
        picture.includePicture = true;
        picture.picturePath = MakeSpecialFile(directory_, c.kind);
        ui_.boxAnswers.push_back(IDYES);
        {
            const HangGuard guard;
            PlacePicture();
        }
        EXPECT_FALSE(picture.includePicture);
        EXPECT_EQ(PageFolder(), kUntouched);
        fs::remove_all(directory_.Path("special/me.gif"));
    }
}

TEST_F(SpecialFilesTest, ABackgroundImageThatIsNotARegularFileIsDropped) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        BackgroundAnswers& background = answers_.background;
        background.backgroundMode = BackgroundMode::Image;
        background.backgroundImage = MakeSpecialFile(directory_, c.kind);
        ui_.boxAnswers.push_back(IDYES);
        {
            const HangGuard guard;
            PlaceBackgroundImage();
        }
        EXPECT_EQ(background.backgroundMode, BackgroundMode::Default);
        EXPECT_EQ(PageFolder(), kUntouched);
        fs::remove_all(directory_.Path("special/me.gif"));
    }
}

TEST_F(SpecialFilesTest, AnImportFileThatIsNotARegularFileFailsTheImport) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        const std::string path = MakeSpecialFile(directory_, c.kind);
        {
            const HangGuard guard;
            EXPECT_THROW(ImportTextFile(os_, path), FileError);
        }
        fs::remove_all(directory_.Path("special/me.gif"));
    }
}

TEST_F(SpecialFilesTest, AnOutputThatIsNotARegularFileGetsTheWriteWarning) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        const std::string path = MakeSpecialFile(directory_, c.kind);
        answers_.complete.outputFile = path;
        ui_.boxes.clear();
        ui_.boxAnswers.push_back(IDOK);
        {
            const HangGuard guard;
            EXPECT_FALSE(WriteHomepage());
        }
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].caption, "Error writing to specified file");
        EXPECT_FALSE(fs::is_regular_file(path));
        EXPECT_EQ(EntriesOf(directory_.Path("special")), c.kind == Kind::Device
                                                             ? std::vector<std::string>{}
                                                             : std::vector<std::string>{"me.gif"});
        fs::remove_all(directory_.Path("special/me.gif"));
    }
}

// With the signal of a file-size limit as the system sets it, which ends the program: writing
// the page must turn the limit into a failed write on its own.
TEST_F(SpecialFilesTest, AFileSizeLimitGivesTheWarningAndKeepsTheOldPage) {
    answers_.paragraph.includeParagraph = true;
    answers_.paragraph.paragraphText = std::string(40'000, 'p');
    ui_.boxAnswers.push_back(IDOK);
    bool written = true;
    {
        const FileSizeLimit limit(1000);
        written = WriteHomepage();
    }

    EXPECT_FALSE(written);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].caption, "Error writing to specified file");
    EXPECT_EQ(PageFolder(), kUntouched);
}

}  // namespace
}  // namespace qm
