// Recording a session on the real dialogs and playing it again. The dialogs are driven with
// QTest's key and mouse events, as a user would; the recording is then played without any
// display by quillmaker-play, which must build the same page and image copies to the byte.
// Resuming plays a recording on the real dialogs and hands the rest of the run to the user.

#include "OsTestSupport.h"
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
#include "shell/HostSystem.h"
#include "shell/TextRules.h"
#include "shell/Version.h"
#include "shell/posix/PosixOs.h"
#include "shell/qt/QtDesktopBackEnd.h"
#include "shell/script/Script.h"
#include "shell/session/SessionRecorder.h"
#include "support/TestUser.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <sys/stat.h>

#include <csignal>

namespace qm {
namespace {

using test::AnswerBox;
using test::ChooseColor;
using test::ChooseFile;
using test::ClickControl;
using test::ClickListItem;
using test::ControlOf;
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
constexpr int kImport = ids::paragraph::IDC_IMPORT;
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
    const std::unique_ptr<HostFiles> hostFiles = MakeHostFiles();
    QtDesktopBackEnd backEnd(*hostFiles);
    const int exitStatus = RunDesktop(options, backEnd, os, errors);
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

// Whether every byte belongs to a well-formed UTF-8 sequence.
bool IsStrictUtf8(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t at = 0; at < text.size();) {
        const TextCharacter character = ReadCharacter(text.substr(at));
        if (character.length == 1 && static_cast<unsigned char>(text[at]) >= 0x80) return false;
        at += character.length;
    }
    return true;
}

// A text that reaches a recording: typed into the title or the paragraph, imported into the
// paragraph from a file, or the name of the chosen picture.
struct RecordedText {
    enum class Way { TypedTitle, TypedParagraph, Imported, PicturePath };
    const char* what;
    Way way;
    QByteArray text;
    const char* recorded;  // part of the line that the recording must hold
};

const RecordedText kRecordedTexts[] = {
    {"ASCII title", RecordedText::Way::TypedTitle, "Plain page", "type 1009 \"Plain page\""},
    {"UTF-8 title", RecordedText::Way::TypedTitle, "Caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5",
     "type 1009 \"Caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5\""},
    {"quote and backslash typed", RecordedText::Way::TypedTitle, "say \"hi\" C:\\WEB",
     R"(type 1009 "say \"hi\" C:\\WEB")"},
    {"line breaks typed", RecordedText::Way::TypedParagraph, "one\ntwo", R"("one\r\ntwo")"},
    {"Windows-1252 imported", RecordedText::Way::Imported, "caf\xE9 \x80 na\xEFve",
     R"(type 1001 "caf\xE9 \x80 na\xEFve!")"},
    {"a NUL cuts the import", RecordedText::Way::Imported, QByteArray("kept\0lost", 9),
     R"(type 1001 "kept!")"},
    {"CR, LF and tab imported", RecordedText::Way::Imported, "a\rb\nc\td\r\n", R"(c\td\r\n!")"},
    {"quote and backslash imported", RecordedText::Way::Imported, "\"q\" \\b",
     R"(type 1001 "\"q\" \\b!")"},
    {"a picture's path", RecordedText::Way::PicturePath, "pics/it's back\\slash \xC3\xA9.gif",
     "it's back\\\\slash \xC3\xA9.gif\""},
};

// Types a title that may hold characters beyond ASCII, which QTest's key clicks cannot: each one
// comes as a key event that carries its text, as an input method gives it.
void TypeTitle(QWidget* top, const QString& text) {
    TypeInto(top, kTitle, QString());
    QWidget* edit = ControlOf(top, kTitle);
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(edit, &press);
    }
}

// A run that takes the defaults apart from the one text, and writes web/page.htm.
std::vector<Step> RunWithText(const Workspace& space, const RecordedText& c) {
    using Way = RecordedText::Way;
    const QString text = QString::fromUtf8(c.text);
    std::vector<Step> steps{
        OnDialog(IDD_WELCOME, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_INTRO, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_TITLE,
                 [&c, text](QWidget* top) {
                     if (c.way == Way::TypedTitle) TypeTitle(top, text);
                     ClickControl(top, IDC_NEXT);
                 }),
        OnDialog(IDD_BACKGROUND, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
    };
    if (c.way == Way::PicturePath) {
        steps.push_back(OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, kLocate); }));
        steps.push_back(ChooseFile(space.Path(text)));
    }
    steps.push_back(OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, IDC_NEXT); }));
    if (c.way == Way::Imported) {
        // The import is played as the file chosen; the text reaches the recording once the
        // user changes it: a "!" at its end.
        steps.push_back(OnDialog(IDD_PARAGRAPH, [](QWidget* top) { ClickControl(top, kImport); }));
        steps.push_back(ChooseFile(space.Path("import.txt")));
        steps.push_back(OnDialog(IDD_PARAGRAPH, [](QWidget* top) {
            QWidget* edit = ControlOf(top, kParagraph);
            ClickControl(top, kParagraph);
            QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral("!"));
        }));
    }
    steps.push_back(OnDialog(IDD_PARAGRAPH, [&c, text](QWidget* top) {
        if (c.way == Way::TypedParagraph) {
            ClickControl(top, kIncludeParagraph);
            TypeInto(top, kParagraph, text);
        }
        ClickControl(top, IDC_NEXT);
    }));
    for (const int page : {IDD_BULLETS, IDD_LINKS, IDD_EMAIL}) {
        steps.push_back(OnDialog(page, [](QWidget* top) { ClickControl(top, IDC_NEXT); }));
    }
    steps.push_back(OnDialog(IDD_COMPLETE, [&space](QWidget* top) {
        TypeInto(top, kOutputName, space.Path("web/page.htm"));
        ClickControl(top, kDone);
    }));
    if (c.way == Way::PicturePath) {
        steps.push_back(AnswerBox(QMessageBox::No, QStringLiteral("copy of the image")));
    }
    steps.push_back(OnDialog(IDD_SUMMARY, [](QWidget* top) { ClickControl(top, IDOK); }));
    return steps;
}

TEST(QtRecording, EveryTextIsRecordedAsUtf8AndComesBackByteForByte) {
    for (const RecordedText& c : kRecordedTexts) {
        SCOPED_TRACE(c.what);
        const Workspace space;
        if (c.way == RecordedText::Way::Imported) WriteBytes(space.Path("import.txt"), c.text);
        if (c.way == RecordedText::Way::PicturePath) {
            WriteBytes(space.Path(QString::fromUtf8(c.text)), "GIF89a");
        }
        const QString recording = space.Path("texts.qms");
        EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}},
                                    RunWithText(space, c)),
                  "");
        const QByteArray script = ReadBytes(recording);
        EXPECT_TRUE(IsStrictUtf8(script)) << script.toStdString();
        EXPECT_TRUE(script.contains(c.recorded)) << script.toStdString();
        const QByteArray page = ReadBytes(space.Path("web/page.htm"));
        ASSERT_FALSE(page.isEmpty());

        QFile::remove(space.Path("web/page.htm"));
        EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, recording.toStdString()}, {}), "");
        EXPECT_EQ(ReadBytes(space.Path("web/page.htm")), page) << "resumed";
        QFile::remove(space.Path("web/page.htm"));
        PlayHeadless(recording);
        EXPECT_EQ(ReadBytes(space.Path("web/page.htm")), page) << "replayed";
    }
}

// Presses OK on the message box on top, whose text must be `text` whole.
Step AnswerBoxSaying(QString text) {
    return Step{"a message box saying " + text.toStdString(),
                [](QWidget* top) { return qobject_cast<QMessageBox*>(top) != nullptr; },
                [text](QWidget* top) {
                    auto* box = static_cast<QMessageBox*>(top);
                    EXPECT_EQ(box->text(), text);
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                }};
}

Step EscapeFromPage(int templateId) {
    return OnDialog(templateId, [](QWidget* top) { PressKey(top, Qt::Key_Escape); });
}

// A step on the page of that template once it is handed over, not while lines are still played
// on it: a played page holds back its painting until then.
Step OnHandedOverPage(int templateId, std::function<void(QWidget* top)> act) {
    Step step = OnDialog(templateId, std::move(act));
    step.isFor = [onPage = std::move(step.isFor)](QWidget* top) {
        return onPage(top) && top->updatesEnabled();
    };
    return step;
}

Step EscapeFromHandedOverPage(int templateId) {
    return OnHandedOverPage(templateId, [](QWidget* top) { PressKey(top, Qt::Key_Escape); });
}

QByteArray Repeated(const QByteArray& line, int times) {
    QByteArray lines;
    for (int count = 0; count < times; ++count) lines += line;
    return lines;
}

TEST(QtRecording, ARecordingPlaysInTheFolderItWasMadeInFromAnyOther) {
    const Workspace space;
    const QString recording = space.Path("keys.qms");
    // The keyboard run names its page without a folder: web/keys.htm.
    RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}}, KeyboardRun(space));
    const QStringList outputs{"web/keys.htm", "web/me.gif", "web/tile.gif"};
    std::vector<QByteArray> made;
    for (const QString& output : outputs) {
        made.push_back(ReadBytes(space.Path(output)));
        ASSERT_FALSE(made.back().isEmpty()) << output.toStdString();
    }
    const auto expectTheSameFilesInTheSamePlaces = [&](const char* how) {
        for (qsizetype index = 0; index < outputs.size(); ++index) {
            EXPECT_EQ(ReadBytes(space.Path(outputs[index])), made[std::size_t(index)])
                << how << ": " << outputs[index].toStdString();
            QFile::remove(space.Path(outputs[index]));
        }
    };
    expectTheSameFilesInTheSamePlaces("recorded");

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, recording.toStdString()}, {}), "");
    expectTheSameFilesInTheSamePlaces("resumed from elsewhere");
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    PlayHeadless(recording);
    expectTheSameFilesInTheSamePlaces("replayed from elsewhere");
    EXPECT_TRUE(
        QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(QtRecording, AFolderThatIsGoneStopsBeforeTheFirstPageAndHandsOver) {
    const Workspace space;
    const QString made = space.Path("made");
    ASSERT_TRUE(QDir().mkpath(made));
    ASSERT_TRUE(QDir::setCurrent(made));
    const QString recording = space.Path("short.qms");
    RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}},
                      {OnDialog(IDD_WELCOME, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
                       EscapeFromPage(IDD_INTRO)});
    ASSERT_TRUE(QDir(made).removeRecursively());
    ASSERT_TRUE(QDir::setCurrent(space.Path(".")));
    const std::string here = QDir::currentPath().toStdString();

    const std::string unusable = recording.toStdString() + ": the folder '" + made.toStdString() +
                                 "' that the script was recorded in cannot be used: No such file "
                                 "or directory";
    EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, recording.toStdString()},
                                {AnswerBoxSaying(QString::fromStdString(
                                     unusable +
                                     ".\n\nNothing of it is played: the wizard starts "
                                     "from the beginning in " +
                                     here + ", and the run is yours.")),
                                 EscapeFromPage(IDD_WELCOME)}),
              "");

    QProcess player;
    player.start(QStringLiteral(QUILLMAKER_PLAYER), {recording});
    ASSERT_TRUE(player.waitForFinished(60000));
    EXPECT_EQ(player.exitCode(), 2);
    EXPECT_EQ(player.readAllStandardError().toStdString(),
              "quillmaker-play: " + recording.toStdString() + ":2: the folder '" +
                  made.toStdString() +
                  "' that the script was recorded in cannot be used: No such file or directory, "
                  "in the line 'folder \"" +
                  made.toStdString() + "\"'\n");
}

TEST(QtRecording, ABrokenRecordingIsToldBeforeOrWhereItBreaks) {
    const Workspace space;
    const QString script = space.Path("broken.qms");
    const std::string name = script.toStdString();
    int status = -1;

    WriteBytes(script, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, name}, {}, &status),
              "quillmaker: '" + name + "' is not a script: it is not a text file\n");
    EXPECT_EQ(status, 2);

    WriteBytes(script, "# Recorded by Quillmaker\n\n");
    EXPECT_EQ(RunDesktopProgram(
                  QuillmakerOptions{{}, name},
                  {AnswerBoxSaying('\'' + script +
                                   "' holds no actions; the wizard starts from the beginning."),
                   EscapeFromPage(IDD_WELCOME)}),
              "");

    WriteBytes(script, "click 1028\nclick 1028\nclick 10");
    EXPECT_EQ(RunDesktopProgram(
                  QuillmakerOptions{{}, name},
                  {AnswerBoxSaying(QStringLiteral("Line 3 of ") + script +
                                   QStringLiteral(" does not fit here: dialog \"Select a Title for "
                                                  "your WEB page\" has no control 10, in the line "
                                                  "'click 10'; the file seems to be cut off there, "
                                                  "for it ends in that line.\n\nPlaying stops "
                                                  "there; the rest is up to you.")),
                   EscapeFromPage(IDD_TITLE)}),
              "");
}

TEST(QtRecording, AScriptThatIsNoRegularFileIsRefusedAtOnce) {
    const Workspace space;
    const QString fifo = space.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const HangGuard guard;
    for (const std::string& path : {fifo.toStdString(), std::string("/dev/zero")}) {
        int status = -1;
        const std::string errors = RunDesktopProgram(QuillmakerOptions{{}, path}, {}, &status);
        EXPECT_EQ(errors.rfind("quillmaker: cannot read '" + path + "': ", 0), 0) << errors;
        EXPECT_EQ(status, 2) << path;
    }
}

TEST(QtRecording, APartialRecordingResumesWhileItIsWrittenAnew) {
    const Workspace space;
    const QString recording = space.Path("session.qms");
    const QString partial = recording + ".partial";
    WriteBytes(recording, "# last month's\n");
    // Played to the background page, where the user takes over.
    const QByteArray played = "click 1028\nclick 1028\ntype 1009 \"Half a title\"\nclick 1028\n";
    WriteBytes(partial,
               "# Recorded by Quillmaker\nfolder \"" + space.Path(".").toUtf8() + "\"\n" + played);
    const std::string errors =
        RunDesktopProgram(QuillmakerOptions{recording.toStdString(), partial.toStdString()},
                          {EscapeFromPage(IDD_BACKGROUND)});
    EXPECT_EQ(errors, "quillmaker: no page was written, so " + recording.toStdString() +
                          " is kept as it was; this run's recording is in " +
                          partial.toStdString() + "\n");
    EXPECT_EQ(ReadBytes(recording), "# last month's\n");
    // The new partial: its own header and folder, the lines played from the old one, and what
    // the user did after them.
    const QList<QByteArray> lines = Lines(ReadBytes(partial));
    ASSERT_EQ(lines.size(), 7) << ReadBytes(partial).toStdString();
    EXPECT_TRUE(lines[0].startsWith("# Recorded by Quillmaker " + QByteArray(kVersion)));
    EXPECT_EQ(lines[1], "folder \"" + QDir::cleanPath(space.Path(".")).toUtf8() + "\"");
    EXPECT_EQ(Joined(lines.mid(2, 4)), played);
    EXPECT_EQ(lines[6], "escape");
}

// A run recording where an earlier one left its partial file: a box asks whether to resume it,
// and neither answer replaces it with a run of nothing.
TEST(QtRecording, AnUnfinishedRecordingIsOfferedForResumingAndNeverReplaced) {
    const QByteArray played = "click 1028\nclick 1028\ntype 1009 \"Half a title\"\nclick 1028\n";
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "resumed" : "started afresh");
        const Workspace space;
        const QString recording = space.Path("session.qms");
        const QString partial = recording + ".partial";
        const QByteArray unfinished =
            "# Recorded by Quillmaker\nfolder \"" + space.Path(".").toUtf8() + "\"\n" + played;
        WriteBytes(partial, unfinished);
        WriteBytes(recording, "# last month's\n");
        const bool resumed = answer == QMessageBox::Yes;
        const std::string errors = RunDesktopProgram(
            QuillmakerOptions{recording.toStdString(), {}},
            {AnswerBox(answer, QStringLiteral("its recording is in ") + partial),
             resumed ? EscapeFromPage(IDD_BACKGROUND) : EscapeFromPage(IDD_WELCOME)});
        // Either way no page was written, so the recording stays as it was and the run's own
        // lines are in its draft.
        EXPECT_EQ(ReadBytes(recording), "# last month's\n");
        const std::string draft = recording.toStdString() + (resumed ? ".partial" : ".2.partial");
        const std::string kept = "quillmaker: no page was written, so " + recording.toStdString() +
                                 " is kept as it was; this run's recording is in " + draft + "\n";
        if (resumed) {
            // As --resume FILE.partial --record FILE: the partial is written anew from its lines.
            EXPECT_EQ(errors, kept);
            EXPECT_EQ(Joined(Lines(ReadBytes(partial)).mid(2)), played + "escape\n");
        } else {
            EXPECT_EQ(errors, "quillmaker: " + partial.toStdString() +
                                  " holds an unfinished recording, which is kept (to go on from "
                                  "it: quillmaker --resume " +
                                  partial.toStdString() + " --record " + recording.toStdString() +
                                  "); this run records to " + draft + "\n" + kept);
            EXPECT_EQ(ReadBytes(partial), unfinished);
            EXPECT_EQ(Joined(Lines(ReadBytes(QString::fromStdString(draft))).mid(2)), "escape\n");
        }
    }
}

// The desktop program as its own process, offscreen, in the workspace.
class DesktopProcess {
public:
    explicit DesktopProcess(const QStringList& arguments) {
        // A runtime folder of its own, so that the toolkit has nothing to say about it; nobody
        // answers its boxes.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("QUILLMAKER_UNATTENDED"), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.setProgram(QStringLiteral(QUILLMAKER_PROGRAM_DIR "/quillmaker"));
        process_.setArguments(
            QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + arguments);
        process_.start();
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~DesktopProcess() {
        if (process_.state() != QProcess::NotRunning) KillOutright();
    }

    // Waits for the end; its exit status, or -1 when it did not end by itself.
    int Finish() {
        if (process_.state() != QProcess::NotRunning) {
            EXPECT_TRUE(process_.waitForFinished(60000));
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void KillOutright() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(60000);
    }
    std::string Errors() { return process_.readAllStandardError().toStdString(); }
    bool Running() const { return process_.state() == QProcess::Running; }

private:
    QTemporaryDir runtime_;
    QProcess process_;
};

// Last month's recording, cancelled this month at a page: the old file stays whole, and this
// run's lines are beside it. The script ends with the Escape, which the resumed run leaves to the
// user, who presses it on the page handed over.
struct CancelledRun {
    const char* page;
    int templateId;
    QByteArray lines;  // played, then the user's Escape
};

const CancelledRun kCancelledRuns[] = {
    {"the welcome page", IDD_WELCOME, "escape\n"},
    {"the title page", IDD_TITLE, "click 1028\nclick 1028\ntype 1009 \"New\"\nescape\n"},
    {"the last page", IDD_COMPLETE, Repeated("click 1028\n", 9) + "escape\n"},
};

TEST(QtRecording, ARunCancelledAtAnyPageLeavesTheOldRecordingWhole) {
    for (const CancelledRun& run : kCancelledRuns) {
        SCOPED_TRACE(run.page);
        const Workspace space;
        const QString recording = space.Path("homepage.qms");
        const QByteArray lastMonth = "# Recorded last month\n" + Repeated("click 1028\n", 33);
        WriteBytes(recording, lastMonth);
        const QString script = space.Path("this-month.qms");
        WriteBytes(script, run.lines);
        int status = -1;
        const std::string errors =
            RunDesktopProgram(QuillmakerOptions{recording.toStdString(), script.toStdString()},
                              {EscapeFromHandedOverPage(run.templateId)}, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(errors, "quillmaker: no page was written, so " + recording.toStdString() +
                              " is kept as it was; this run's recording is in " +
                              recording.toStdString() + ".partial\n");
        EXPECT_EQ(ReadBytes(recording), lastMonth);
        EXPECT_EQ(Joined(Lines(ReadBytes(recording + ".partial")).mid(2)), run.lines);
    }
    // Where there was no recording, the cancelled run's lines become it.
    const Workspace space;
    const QString recording = space.Path("first.qms");
    const QString script = space.Path("cancel.qms");
    const CancelledRun& run = kCancelledRuns[1];
    WriteBytes(script, run.lines);
    const std::string errors =
        RunDesktopProgram(QuillmakerOptions{recording.toStdString(), script.toStdString()},
                          {EscapeFromHandedOverPage(run.templateId)});
    EXPECT_EQ(errors, "");
    EXPECT_EQ(Joined(Lines(ReadBytes(recording)).mid(2)), run.lines);
    EXPECT_FALSE(QFile::exists(recording + ".partial"));
}

// A run cancelled on the title page, recorded: quillmaker-play plays it to its end, and resumed it
// hands the user the title page as it stood before the Escape.
TEST(QtRecording, ACancelledRecordingResumesOnThePageItWasCancelledOn) {
    const Workspace space;
    const QString cancelled = space.Path("cancelled.qms");
    RunDesktopProgram(QuillmakerOptions{cancelled.toStdString(), {}},
                      {OnDialog(IDD_WELCOME, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
                       OnDialog(IDD_INTRO, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
                       OnDialog(IDD_TITLE, [](QWidget* top) {
                           TypeInto(top, kTitle, QStringLiteral("Half done"));
                           PressKey(top, Qt::Key_Escape);
                       })});
    const QByteArray played = "click 1028\nclick 1028\ntype 1009 \"Half done\"\n";
    ASSERT_EQ(Joined(Lines(ReadBytes(cancelled)).mid(2)), played + "escape\n");
    PlayHeadless(cancelled);
    // On the real dialogs too, the player plays every line.
    QProcess player;
    player.start(QStringLiteral(QUILLMAKER_PLAYER), {QStringLiteral("--gui"), cancelled});
    ASSERT_TRUE(player.waitForFinished(60000));
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();

    const QString again = space.Path("again.qms");
    int status = -1;
    const std::string errors = RunDesktopProgram(
        QuillmakerOptions{again.toStdString(), cancelled.toStdString()},
        {OnHandedOverPage(IDD_TITLE,
                          [](QWidget* top) {
                              EXPECT_EQ(static_cast<QtDialogWindow*>(top)->Text(kTitle),
                                        "Half done");
                              ClickControl(top, IDC_NEXT);
                          }),
         EscapeFromPage(IDD_BACKGROUND)},
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, "");
    // The Escape held back was never played, so the new recording does not have it.
    EXPECT_EQ(Joined(Lines(ReadBytes(again)).mid(2)), played + "click 1028\nescape\n");
}

TEST(QtRecording, ARunKilledOutrightLeavesItsLinesInThePartialFileWhichResumesThere) {
    const Workspace space;
    const QString recording = space.Path("k.qms");
    WriteBytes(recording, "# last month's\n");
    const QString script = space.Path("to-the-title.qms");
    const QByteArray played = "click 1028\nclick 1028\ntype 1009 \"Killed\"\nclick 1028\n";
    WriteBytes(script, played);
    {
        // The script ends on the background page, which is then the user's: the program waits.
        DesktopProcess quillmaker(
            {QStringLiteral("--resume"), script, QStringLiteral("--record"), recording});
        QElapsedTimer waited;
        waited.start();
        while (!ReadBytes(recording + ".partial").endsWith(played) && quillmaker.Running() &&
               waited.elapsed() < 30000) {
            QTest::qWait(10);
        }
        ASSERT_TRUE(quillmaker.Running()) << quillmaker.Errors();
        quillmaker.KillOutright();
        EXPECT_EQ(quillmaker.Finish(), -1);
    }
    EXPECT_EQ(ReadBytes(recording), "# last month's\n");
    const QString partial = recording + ".partial";
    EXPECT_EQ(Joined(Lines(ReadBytes(partial)).mid(2)), played);
    EXPECT_EQ(QDir(space.Path(".")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"k.qms", "k.qms.partial", "to-the-title.qms"}));

    // Resumed, the partial file hands the run over on the background page, where it was killed,
    // with the title as it was played.
    RunDesktopProgram(
        QuillmakerOptions{{}, partial.toStdString()},
        {OnDialog(IDD_BACKGROUND, [](QWidget* top) { ClickControl(top, IDC_PREVIOUS); }),
         OnDialog(IDD_TITLE, [](QWidget* top) {
             EXPECT_EQ(static_cast<QtDialogWindow*>(top)->Text(kTitle), "Killed");
             PressKey(top, Qt::Key_Escape);
         })});
    QProcess player;
    player.start(QStringLiteral(QUILLMAKER_PLAYER), {partial});
    ASSERT_TRUE(player.waitForFinished(60000));
    EXPECT_EQ(player.exitCode(), 2);
    EXPECT_EQ(player.readAllStandardError().toStdString(),
              "quillmaker-play: " + partial.toStdString() +
                  ":7: the script ended while dialog \"Specify a background color or bitmap\" is "
                  "open\n");
}

TEST(QtRecording, ARecordingThatCannotBeWrittenStopsAndLeavesTheOldOneWhole) {
    const Workspace space;
    const QString recording = space.Path("full.qms");
    WriteBytes(recording, "# last month's\n");
    int status = -1;
    std::string errors;
    {
        // The disk takes the header, the folder and the first clicks, not the long title.
        const FileSizeLimit limit(200);
        errors = RunDesktopProgram(
            QuillmakerOptions{recording.toStdString(), {}},
            {OnDialog(IDD_WELCOME, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
             OnDialog(IDD_INTRO, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
             OnDialog(IDD_TITLE,
                      [](QWidget* top) {
                          TypeInto(top, kTitle, QString(150, QLatin1Char('t')));
                          PressKey(top, Qt::Key_Escape);
                      })},
            &status);
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors,
              "quillmaker: the recording stopped: File too large; what it holds "
              "is in " +
                  recording.toStdString() + ".partial, and " + recording.toStdString() +
                  " is as it was\n");
    EXPECT_EQ(ReadBytes(recording), "# last month's\n");
    const QByteArray partial = ReadBytes(recording + ".partial");
    EXPECT_EQ(partial.size(), 200);
    EXPECT_TRUE(partial.contains("\nclick 1028\nclick 1028\ntype 1009 \"ttt"))
        << partial.toStdString();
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

// A recording edited in a text editor and saved with a byte-order mark, or as UTF-16 with CR LF
// line ends (Notepad's "Unicode"), resumes to the page that its UTF-8 twin gives.
TEST(QtRecording, ARecordingSavedByATextEditorResumesAsItsUtf8Twin) {
    const Workspace space;
    const QString recording = space.Path("edited.qms");
    RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}}, FullRun(space));
    QByteArray script = ReadBytes(recording);
    ASSERT_EQ(script.count("type 1009 \"Jane's page\""), 1);
    script.replace("type 1009 \"Jane's page\"",
                   "type 1009 \"J\xC3\xBCrgen's page \xF0\x9F\x98\x80\"");
    WriteBytes(recording, script);
    ASSERT_EQ(RunDesktopProgram(QuillmakerOptions{{}, recording.toStdString()}, {}), "");
    const QByteArray page = ReadBytes(space.Path("web/page.htm"));
    ASSERT_TRUE(page.contains("J&#252;rgen's page &#128512;")) << page.toStdString();

    const QString text = QString::fromUtf8(script).replace(u'\n', QStringLiteral("\r\n"));
    const auto utf16 = [&text](QStringConverter::Encoding encoding) {
        return QByteArray(QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(text));
    };
    const std::pair<const char*, QByteArray> kSaved[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + script},
        {"UTF-16 LE", utf16(QStringConverter::Utf16LE)},
        {"UTF-16 BE", utf16(QStringConverter::Utf16BE)},
    };
    for (const auto& [encoding, bytes] : kSaved) {
        QFile::remove(space.Path("web/page.htm"));
        WriteBytes(recording, bytes);
        EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, recording.toStdString()}, {}), "")
            << encoding;
        EXPECT_EQ(ReadBytes(space.Path("web/page.htm")), page) << encoding;
    }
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
    // The new recording replaces an old one only when the run writes its page.
    const QString recording = space.Path("session.qms");
    WriteBytes(recording, "# last month's\n");
    std::vector<Step> steps{
        AnswerBox(QMessageBox::Ok,
                  QStringLiteral("Line 4 of ") + script +
                      QStringLiteral(" does not fit here: dialog \"Select a Title for your WEB "
                                     "page\" has no control 1099, in the line 'type 1099 "
                                     "\"gone\"'.")),
        OnDialog(IDD_TITLE,
                 [&](QWidget* top) {
                     EXPECT_EQ(ReadBytes(recording), "# last month's\n");
                     EXPECT_TRUE(ReadBytes(recording + ".partial").startsWith("# Recorded by"));
                     // Nothing else, hidden or not, lies beside them.
                     EXPECT_EQ(QDir(space.Path(".")).entryList(QDir::Files | QDir::Hidden),
                               QStringList({"edited.qms", "session.qms", "session.qms.partial"}));
                     TypeInto(top, kTitle, QStringLiteral("Mine after all"));
                     PressKey(top, Qt::Key_Escape);
                 }),
    };
    const std::string errors = RunDesktopProgram(
        QuillmakerOptions{recording.toStdString(), script.toStdString()}, std::move(steps));
    // Cancelled: last month's recording stays, and this run's is where the user is told.
    EXPECT_EQ(errors, "quillmaker: no page was written, so " + recording.toStdString() +
                          " is kept as it was; this run's recording is in " +
                          recording.toStdString() + ".partial\n");
    EXPECT_EQ(ReadBytes(recording), "# last month's\n");
    const QList<QByteArray> recorded = Lines(ReadBytes(recording + ".partial"));
    ASSERT_EQ(recorded.size(), 6);
    EXPECT_EQ(recorded.mid(1),
              QList<QByteArray>({"folder \"" + QDir::cleanPath(space.Path(".")).toUtf8() + "\"",
                                 "enter", "click 1028", "type 1009 \"Mine after all\"", "escape"}));
}

// The program on its own, where nobody answers: the box that hands the run over ends it at once,
// saying what it would have said, instead of waiting for ever.
TEST(QtRecording, AHandOverThatNobodyCanAnswerEndsTheProgramSayingWhy) {
    const Workspace space;
    const QString script = space.Path("edited.qms");
    WriteBytes(script, "enter\nclick 1028\ntype 1099 \"gone\"\n");
    DesktopProcess program({QStringLiteral("--resume"), script});
    EXPECT_NE(program.Finish(), 0);
    const std::string errors = program.Errors();
    EXPECT_TRUE(Contains(errors, "nobody is there to answer the box \"Quillmaker\": Line 3 of " +
                                     script.toStdString() + " does not fit here: "))
        << errors;
}

// A paste of 2 MB into the paragraph takes the edit's limit and no more, so that its recorded
// line is one that the player reads: the recording plays again without a display.
TEST(QtRecording, AHugePasteIntoTheParagraphIsCutAtTheEditLimitAndPlaysAgain) {
    const Workspace space;
    const QString recording = space.Path("paste.qms");
    static constexpr int kPasted = 2 * 1024 * 1024;
    static constexpr int kLimit = 32767;
    std::vector<Step> steps{
        OnDialog(IDD_WELCOME, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_INTRO, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_TITLE, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_BACKGROUND, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_PICTURE, [](QWidget* top) { ClickControl(top, IDC_NEXT); }),
        OnDialog(IDD_PARAGRAPH,
                 [](QWidget* top) {
                     ClickControl(top, kIncludeParagraph);
                     ClickControl(top, kParagraph);
                     QGuiApplication::clipboard()->setText(QString(kPasted, QLatin1Char('p')));
                     QTest::keyClick(top->focusWidget(), Qt::Key_V, Qt::ControlModifier);
                     auto* edit = qobject_cast<QPlainTextEdit*>(test::ControlOf(top, kParagraph));
                     EXPECT_EQ(edit->toPlainText().size(), kLimit);
                     // Full: typing adds nothing more.
                     QTest::keyClicks(edit, QStringLiteral("more"));
                     EXPECT_EQ(edit->toPlainText().size(), kLimit);
                     PressKey(top, Qt::Key_Escape);
                 }),
    };
    EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{recording.toStdString(), {}}, std::move(steps)),
              "");
    const QList<QByteArray> lines = Lines(ReadBytes(recording));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.contains("type 1001 \"" + QByteArray(kLimit, 'p') + "\""));
    EXPECT_EQ(lines.back(), "escape");
    PlayHeadless(recording);
}

TEST(QtRecording, TheHeaderIsACommentAndTheFolderLineNamesTheFolderWhateverItsName) {
    const Workspace space;
    const QString folder = space.Path(QStringLiteral("a line\nbreak \"quoted\""));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(folder));
    std::string written;
    {
        PosixOs os;
        const SessionRecorder recorder([&](std::string_view line) { written.append(line) += '\n'; },
                                       os);
    }
    std::istringstream input(written);
    Script script(input);
    const std::optional<ScriptLine> first = script.Next();
    ASSERT_TRUE(first.has_value()) << written;
    EXPECT_EQ(first->number, 2);
    EXPECT_EQ(first->verb, "folder");
    EXPECT_EQ(first->words, std::vector<std::string>{folder.toStdString()});
    EXPECT_FALSE(script.Next().has_value()) << written;
}

TEST(QtRecording, AScriptOrRecordingThatCannotBeUsedIsTold) {
    const Workspace space;
    const QString script = space.Path("cancel.qms");
    WriteBytes(script, "enter\nescape\n");
    int status = -1;
    // The Escape that ends the script is left to the user.
    const std::string errors = RunDesktopProgram(QuillmakerOptions{{}, script.toStdString()},
                                                 {EscapeFromHandedOverPage(IDD_INTRO)}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, "");

    EXPECT_EQ(
        RunDesktopProgram(QuillmakerOptions{{}, space.Path("pics").toStdString()}, {}, &status),
        "quillmaker: cannot read '" + space.Path("pics").toStdString() + "': Is a directory\n");
    EXPECT_EQ(status, 2);

    // A recording that cannot be made stops the run before it starts.
    const std::string device = RunDesktopProgram(QuillmakerOptions{"/dev/null", {}}, {}, &status);
    EXPECT_EQ(device, "quillmaker: cannot record to '/dev/null': It is not a regular file\n");
    EXPECT_EQ(status, 1);

    WriteBytes(script, "escape\nclick 1028\n");
    EXPECT_EQ(RunDesktopProgram(QuillmakerOptions{{}, script.toStdString()}, {}),
              "quillmaker: " + script.toStdString() +
                  ":2: the program has ended, but the script goes on, in the line 'click 1028'\n");
}

}  // namespace
}  // namespace qm
