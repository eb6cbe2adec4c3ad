// Recording a session on the real dialogs and playing it again. The dialogs are driven with
// QTest's key and mouse events, as a user would; the recording is then played without any
// display by quillmaker-play, which must build the same page and image copies to the byte.
// Resuming plays a recording on the real dialogs and hands the rest of the run to the user.

#include "app/DesktopRun.h"
#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/EmailIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/ParagraphIds.h"
#include "resources/ids/PictureIds.h"
#include "resources/ids/TitleIds.h"
#include "shell/Version.h"
#include "shell/posix/PosixOs.h"
#include "shell/qt/SessionRecorder.h"
#include "shell/script/Script.h"
#include "support/TestUser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace qm {
namespace {

using test::AnswerBox;
using test::ChooseColor;
using test::ChooseFile;
using test::ClickControl;
using test::ClickListItem;
using test::OnDialog;
using test::PressKey;
using test::Step;
using test::TestUser;
using test::TypeInto;

// Control IDs of the pages, as the steps use them.
constexpr int kTitle = ids::title::IDC_TITLE;
constexpr int kSubheading = ids::title::IDC_SUBHEADING;
constexpr int kRgbRadio = ids::background::IDC_RGB_COLOR;
constexpr int kImageRadio = ids::background::IDC_IMAGE_CHOICE;
constexpr int kSelectColor = ids::background::IDC_SELECT_COLOR;
// The picture page's and the background page's Locate buttons share their ID.
constexpr int kLocate = ids::picture::IDC_LOCATE;
static_assert(kLocate == ids::background::IDC_LOCATE);
constexpr int kIncludeParagraph = ids::paragraph::IDC_INCLUDE_PARAGRAPH;
constexpr int kParagraph = ids::paragraph::IDC_PARAGRAPH_TEXT;
constexpr int kListTitle = ids::bullets::IDC_LIST_TITLE;
constexpr int kBulletList = ids::bullets::IDC_BULLET_LIST;
constexpr int kInsert = ids::bullets::IDC_INSERT;
constexpr int kMoveDown = ids::bullets::IDC_DOWN;
constexpr int kBulletText = ids::bullet_text::IDC_BULLET_TEXT;
constexpr int kFirstLinkTitle = ids::links::IDC_LINK_TITLE1;
constexpr int kFirstLinkUrl = ids::links::IDC_LINK_URL1;
constexpr int kFavourites = ids::links::IDC_INCLUDE_FAVORITES;
constexpr int kIncludeEmail = ids::email::IDC_INCLUDE_EMAIL;
constexpr int kEmail = ids::email::IDC_EMAIL_ADDRESS;
constexpr int kOutputName = ids::complete::IDC_OUTPUT_FILE;
constexpr int kDone = ids::complete::IDC_DONE;

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A scratch directory with a picture and a background tile to choose, a folder for the page and
// a directory where the page cannot be written; the program runs with it as the current
// directory.
class Workspace {
public:
    Workspace() : previous_(QDir::currentPath()) {
        QDir root(directory_.path());
        root.mkpath(QStringLiteral("pics"));
        root.mkpath(QStringLiteral("web"));
        root.mkpath(QStringLiteral("pics/page.htm"));
        WriteBytes(Path("pics/me.gif"), QByteArray("GIF89a me\0\x01\x02", 12));
        WriteBytes(Path("pics/tile.gif"), QByteArray("GIF89a tile\xFF", 12));
        QDir::setCurrent(directory_.path());
    }
    ~Workspace() { QDir::setCurrent(previous_); }

    QString Path(const QString& relative) const { return directory_.filePath(relative); }

private:
    QTemporaryDir directory_;
    QString previous_;
};

std::string RunDesktopProgram(const QuillmakerOptions& options, std::vector<Step> steps,
                              int* status = nullptr) {
    PosixOs os;
    std::ostringstream errors;
    const TestUser user(std::move(steps));
    const int exitStatus = RunDesktop(options, os, errors);
    EXPECT_TRUE(user.finished());
    if (status != nullptr) *status = exitStatus;
    return errors.str();
}

// Plays a script through quillmaker-play without a display, in the current directory.
void PlayHeadless(const QString& script) {
    QProcess player;
    player.setProgram(QStringLiteral(QUILLMAKER_PLAYER));
    player.setArguments({script});
    player.start();
    ASSERT_TRUE(player.waitForFinished(60000));
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
}

// The first pages, up to and including the bullet list.
std::vector<Step> FirstPages(const Workspace& space) {
    return {
        OnDialog(IDD_WELCOME, [](QWidget* top) { PressKey(top, Qt::Key_Return); }),
        OnDialog(IDD_INTRO, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_TITLE,
                 [](QWidget* top) {
                     TypeInto(top, kTitle, QStringLiteral("Jane's page"));
                     TypeInto(top, kSubheading, QStringLiteral("typo"));
                     TypeInto(top, kSubheading, QStringLiteral("Notes & \"quotes\""));
                     ClickControl(top, IDC_NEXT);
                 }),
        OnDialog(IDD_BACKGROUND,
                 [](QWidget* top) {
                     ClickControl(top, kRgbRadio);
                     ClickControl(top, kSelectColor);
                 }),
        ChooseColor(QStringLiteral("#0080ff")),
        OnDialog(IDD_BACKGROUND, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, kLocate); }),
        ChooseFile(space.Path("pics/me.gif")),
        OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_PARAGRAPH,
                 [](QWidget* top) {
                     ClickControl(top, kIncludeParagraph);
                     TypeInto(top, kParagraph, QStringLiteral("First line\nsecond line"));
                     // Tab leaves the paragraph for Import, which Enter then presses.
                     PressKey(top, Qt::Key_Tab);
                     PressKey(top, Qt::Key_Return);
                 }),
        test::EscapeFrom("the file dialog",
                         [](QWidget* top) { return qobject_cast<QFileDialog*>(top) != nullptr; }),
        OnDialog(IDD_PARAGRAPH, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_BULLETS,
                 [](QWidget* top) {
                     TypeInto(top, kListTitle, QStringLiteral("Things"));
                     ClickControl(top, kInsert);
                 }),
        OnDialog(IDD_BULLET_TEXT,
                 [](QWidget* top) {
                     TypeInto(top, kBulletText, QStringLiteral("one"));
                     PressKey(top, Qt::Key_Return);
                 }),
        OnDialog(IDD_BULLETS, [](QWidget* top) { ClickControl(top, kInsert); }),
        OnDialog(IDD_BULLET_TEXT,
                 [](QWidget* top) {
                     TypeInto(top, kBulletText, QStringLiteral("two"));
                     ClickControl(top, IDOK);
                 }),
        // "one" moves down below "two".
        OnDialog(IDD_BULLETS,
                 [](QWidget* top) {
                     ClickListItem(top, kBulletList, 0);
                     ClickControl(top, kMoveDown);
                     ClickControl(top, IDC_NEXT);
                 }),
    };
}

// The last pages, with a failed write and a retry.
std::vector<Step> LastPages(const Workspace& space) {
    return {
        OnDialog(IDD_LINKS,
                 [](QWidget* top) {
                     TypeInto(top, kFirstLinkTitle, QStringLiteral("My school"));
                     TypeInto(top, kFirstLinkUrl, QStringLiteral("http://school.example/"));
                     ClickControl(top, kFavourites);
                     ClickControl(top, IDC_NEXT);
                 }),
        OnDialog(IDD_EMAIL,
                 [](QWidget* top) {
                     ClickControl(top, kIncludeEmail);
                     TypeInto(top, kEmail, QStringLiteral("jane@example.com"));
                     ClickControl(top, IDC_NEXT);
                 }),
        OnDialog(IDD_COMPLETE,
                 [&space](QWidget* top) {
                     // Beside the picture, so that it needs no copy; but a directory.
                     TypeInto(top, kOutputName, space.Path("pics/page.htm"));
                     ClickControl(top, kDone);
                 }),
        AnswerBox(QMessageBox::Ok, QStringLiteral("error was encountered")),
        OnDialog(IDD_COMPLETE,
                 [&space](QWidget* top) {
                     TypeInto(top, kOutputName, space.Path("web/page.htm"));
                     PressKey(top, Qt::Key_Return);
                 }),
        AnswerBox(QMessageBox::Yes, QStringLiteral("copy of the image")),
        OnDialog(IDD_SUMMARY, [](QWidget* top) { ClickControl(top, IDOK); }),
    };
}

std::vector<Step> Joined(std::vector<Step> first, std::vector<Step> last) {
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

// A run that goes back a page, cancels the colour dialog, takes a background image and keeps
// the defaults elsewhere; Enter and Tab do much of the work.
std::vector<Step> KeyboardRun(const Workspace& space) {
    return {
        OnDialog(IDD_WELCOME, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_INTRO, [](QWidget* top) { PressKey(top, Qt::Key_Return); }),
        OnDialog(IDD_TITLE,
                 [](QWidget* top) {
                     QTest::keyClicks(top->focusWidget(), QStringLiteral("Back and forth"));
                     ClickControl(top, IDC_PREVIOUS);
                 }),
        OnDialog(IDD_INTRO, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_TITLE, [](QWidget* top) { PressKey(top, Qt::Key_Return); }),
        OnDialog(IDD_BACKGROUND, [](QWidget* top) { ClickControl(top, kSelectColor); }),
        test::EscapeFrom("the colour dialog",
                         [](QWidget* top) { return qobject_cast<QColorDialog*>(top) != nullptr; }),
        // Up and Down move within the radio group and check what they reach.
        OnDialog(IDD_BACKGROUND,
                 [](QWidget* top) {
                     ClickControl(top, kImageRadio);
                     PressKey(top, Qt::Key_Up);
                     PressKey(top, Qt::Key_Down);
                     ClickControl(top, kLocate);
                 }),
        ChooseFile(space.Path("pics/tile.gif")),
        // From Locate, Tab reaches Next.
        OnDialog(IDD_BACKGROUND,
                 [](QWidget* top) {
                     PressKey(top, Qt::Key_Tab);
                     PressKey(top, Qt::Key_Return);
                 }),
        OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, kLocate); }),
        ChooseFile(space.Path("pics/me.gif")),
        OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_PARAGRAPH, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        // Tab from the list's title to the list and on to Insert; Enter presses Insert.
        OnDialog(IDD_BULLETS,
                 [](QWidget* top) {
                     PressKey(top, Qt::Key_Tab);
                     PressKey(top, Qt::Key_Tab);
                     PressKey(top, Qt::Key_Return);
                 }),
        OnDialog(IDD_BULLET_TEXT,
                 [](QWidget* top) {
                     QTest::keyClicks(top->focusWidget(), QStringLiteral("only item"));
                     PressKey(top, Qt::Key_Return);
                 }),
        // A second item thought better of: the dialog is closed from its title bar.
        OnDialog(IDD_BULLETS, [](QWidget* top) { ClickControl(top, kInsert); }),
        OnDialog(IDD_BULLET_TEXT,
                 [](QWidget* top) {
                     QTest::keyClicks(top->focusWidget(), QStringLiteral("second"));
                     top->close();
                 }),
        OnDialog(IDD_BULLETS, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_LINKS, [](QWidget* top) { PressKey(top, Qt::Key_Return); }),
        OnDialog(IDD_EMAIL, [](QWidget* top) { PressKey(top, Qt::Key_Return); }),
        OnDialog(IDD_COMPLETE,
                 [](QWidget* top) {
                     QTest::keyClicks(top->focusWidget(), QStringLiteral("web/keys.htm"));
                     PressKey(top, Qt::Key_Return);
                 }),
        AnswerBox(QMessageBox::Yes, QStringLiteral("current directory")),
        AnswerBox(QMessageBox::Yes, QStringLiteral("copy of the image")),
        AnswerBox(QMessageBox::Yes, QStringLiteral("copy of the image")),
        OnDialog(IDD_SUMMARY, [](QWidget* top) { PressKey(top, Qt::Key_Return); }),
    };
}

struct RecordedRun {
    const char* name;
    std::vector<Step> (*steps)(const Workspace& space);
    std::vector<const char*> outputs;  // the page and the image copies, from the workspace
    std::vector<const char*> recordedLines;
};

std::vector<Step> FullRun(const Workspace& space) {
    return Joined(FirstPages(space), LastPages(space));
}

const RecordedRun kRecordedRuns[] = {
    {"every page",
     FullRun,
     {"web/page.htm"},
     {"enter", "type 1009 \"Jane's page\"", "type 1002 \"Notes & \\\"quotes\\\"\"",
      "color 0 128 255", "type 1001 \"First line\\r\\nsecond line\"", "focus 1005", "cancel",
      "type 1023 \"one\"", "select 1021 0", "click 1025", "answer yes", "answer ok"}},
    {"keyboard, back and a background image",
     KeyboardRun,
     {"web/keys.htm", "web/me.gif", "web/tile.gif"},
     {"click 1032", "cancel", "key up", "key down", "focus 1028", "focus 1022",
      "type 1023 \"only item\"", "type 1023 \"second\"", "close", "type 1001 \"web/keys.htm\""}},
};

bool HasLine(const QByteArray& script, const char* line) {
    return script.split('\n').contains(QByteArray(line));
}

TEST(QtRecording, ARecordedRunPlaysAgainWithoutADisplayToTheSamePage) {
    for (const RecordedRun& run : kRecordedRuns) {
        SCOPED_TRACE(run.name);
        const Workspace space;
        const QString recording = space.Path("session.qms");
        const std::string errors =
            RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}}, run.steps(space));
        EXPECT_EQ(errors, "");

        const QByteArray script = ReadBytes(recording);
        EXPECT_TRUE(script.startsWith(QByteArray("# Recorded by Quillmaker ") + kVersion + " on "))
            << script.toStdString();
        for (const char* line : run.recordedLines) {
            EXPECT_TRUE(HasLine(script, line)) << line << " is not in:\n" << script.toStdString();
        }

        // The run's page and copies are put aside, and the recording builds them again.
        std::vector<QByteArray> recorded;
        for (const char* output : run.outputs) {
            recorded.push_back(ReadBytes(space.Path(output)));
            EXPECT_FALSE(recorded.back().isEmpty()) << output;
            QFile::remove(space.Path(output));
        }
        PlayHeadless(recording);
        for (std::size_t index = 0; index < run.outputs.size(); ++index) {
            EXPECT_EQ(ReadBytes(space.Path(run.outputs[index])), recorded[index])
                << run.outputs[index] << " differs; the recording:\n"
                << script.toStdString();
        }
    }
}

QList<QByteArray> Lines(const QByteArray& script) {
    QList<QByteArray> lines = script.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

QByteArray Joined(const QList<QByteArray>& lines) {
    QByteArray script;
    for (const QByteArray& line : lines) script += line + '\n';
    return script;
}

TEST(QtRecording, AResumedRecordingHoldsThePlayedLinesAndThenWhatTheUserDid) {
    const Workspace space;
    const QString whole = space.Path("whole.qms");
    RunDesktopProgram(QuillmakerOptions{whole.toStdString(), {}}, FullRun(space));
    const QByteArray page = ReadBytes(space.Path("web/page.htm"));
    ASSERT_FALSE(page.isEmpty());
    QFile::remove(space.Path("web/page.htm"));

    // Cut after Next on the bullet list page: the first Next after the move down.
    const QList<QByteArray> lines = Lines(ReadBytes(whole));
    const qsizetype moved = lines.indexOf("click 1025");
    ASSERT_NE(moved, -1);
    const qsizetype cut = lines.indexOf("click 1028", moved) + 1;
    ASSERT_GT(cut, 0);
    const QString firstPart = space.Path("first-part.qms");
    WriteBytes(firstPart, Joined(lines.mid(0, cut)));

    const QString resumed = space.Path("resumed.qms");
    const std::string errors = RunDesktopProgram(
        QuillmakerOptions{resumed.toStdString(), firstPart.toStdString()}, LastPages(space));
    EXPECT_EQ(errors, "");
    EXPECT_EQ(ReadBytes(space.Path("web/page.htm")), page);

    // A new header, the played lines as they stood, then the rest as the user did it again.
    const QList<QByteArray> newLines = Lines(ReadBytes(resumed));
    ASSERT_EQ(newLines.size(), lines.size()) << Joined(newLines).toStdString();
    EXPECT_TRUE(newLines.front().startsWith("# Recorded by Quillmaker "));
    EXPECT_EQ(newLines.mid(1), lines.mid(1));
    PlayHeadless(resumed);
    EXPECT_EQ(ReadBytes(space.Path("web/page.htm")), page);
}

TEST(QtRecording, AnEditedRecordingResumedGivesLastMonthsPageWithTheOneChange) {
    const Workspace space;
    const QString recording = space.Path("last-month.qms");
    RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}}, FullRun(space));
    const QByteArray page = ReadBytes(space.Path("web/page.htm"));
    ASSERT_TRUE(page.contains("jane@example.com"));

    QByteArray script = ReadBytes(recording);
    ASSERT_EQ(script.count("type 1017 \"jane@example.com\""), 1);
    script.replace("type 1017 \"jane@example.com\"", "type 1017 \"jane@example.org\"");
    WriteBytes(recording, script);
    const std::string errors =
        RunDesktopProgram(QuillmakerOptions{{}, recording.toStdString()}, {});
    EXPECT_EQ(errors, "");
    EXPECT_EQ(ReadBytes(space.Path("web/page.htm")),
              QByteArray(page).replace("jane@example.com", "jane@example.org"));
}

TEST(QtRecording, ALineThatDoesNotFitStopsThePlayingWithABoxAndHandsOver) {
    const Workspace space;
    const QString script = space.Path("edited.qms");
    WriteBytes(script,
               "# Welcome and introduction, then a control the title page does not have.\n"
               "enter\n"
               "click 1028\n"
               "type 1099 \"gone\"\n"
               "click 1028\n");
    // The new recording replaces an old one only when the run is over.
    const QString recording = space.Path("session.qms");
    WriteBytes(recording, "# last month's\n");
    const auto isTheRecordingSoFar = [&](const QString& name) {
        return name != QStringLiteral("session.qms") &&
               ReadBytes(space.Path(name)).startsWith("# Recorded by");
    };
    std::vector<Step> steps{
        AnswerBox(QMessageBox::Ok, QStringLiteral("Line 4 of ") + script +
                                       QStringLiteral(" does not fit here: dialog 203 has no "
                                                      "control 1099.")),
        OnDialog(IDD_TITLE,
                 [&](QWidget* top) {
                     EXPECT_EQ(ReadBytes(recording), "# last month's\n");
                     const QStringList beside =
                         QDir(space.Path(".")).entryList(QDir::Files | QDir::Hidden);
                     EXPECT_EQ(std::count_if(beside.begin(), beside.end(), isTheRecordingSoFar), 1)
                         << beside.join(' ').toStdString();
                     TypeInto(top, kTitle, QStringLiteral("Mine after all"));
                     PressKey(top, Qt::Key_Escape);
                 }),
    };
    const std::string errors = RunDesktopProgram(
        QuillmakerOptions{recording.toStdString(), script.toStdString()}, std::move(steps));
    EXPECT_EQ(errors, "");
    const QList<QByteArray> recorded = Lines(ReadBytes(recording));
    ASSERT_EQ(recorded.size(), 5);
    EXPECT_EQ(recorded.mid(1),
              QList<QByteArray>({"enter", "click 1028", "type 1009 \"Mine after all\"", "escape"}));
}

TEST(QtRecording, TheHeaderIsACommentWhereverTheRunStarts) {
    const Workspace space;
    const QString folder = space.Path(QStringLiteral("a line\nbreak"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(folder));
    std::string written;
    {
        const SessionRecorder recorder(
            [&](std::string_view line) { written.append(line) += '\n'; });
    }
    std::istringstream input(written);
    Script script(input);
    EXPECT_FALSE(script.Next().has_value()) << written;
}

TEST(QtRecording, AScriptOrRecordingThatCannotBeUsedIsTold) {
    const Workspace space;
    const QString script = space.Path("cancel.qms");
    WriteBytes(script, "enter\nescape\n");
    int status = -1;
    const std::string errors =
        RunDesktopProgram(QuillmakerOptions{{}, script.toStdString()}, {}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, "");

    EXPECT_EQ(
        RunDesktopProgram(QuillmakerOptions{{}, space.Path("pics").toStdString()}, {}, &status),
        "quillmaker: cannot read " + space.Path("pics").toStdString() + ": it is a directory\n");
    EXPECT_EQ(status, 2);

    // A recording that cannot be made stops the run before it starts.
    const std::string device = RunDesktopProgram(QuillmakerOptions{"/dev/null", {}}, {}, &status);
    EXPECT_TRUE(device.starts_with("quillmaker: cannot record: ")) << device;
    EXPECT_EQ(status, 1);

    WriteBytes(script, "escape\nclick 1028\n");
    EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, script.toStdString()}, {}),
              "quillmaker: " + script.toStdString() +
                  ":2: the program has ended, but the script goes on\n");
}

}  // namespace
}  // namespace qm
