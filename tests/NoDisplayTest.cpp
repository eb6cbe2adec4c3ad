// quillmaker without a display: a plain message that names the player, and status 1, whether
// no display is set or the one set cannot be reached.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* name;
    const char* display;  // null: none set
};

TEST(NoDisplay, QuillmakerSaysItNeedsADisplayAndExitsWithStatus1) {
    const DisplayCase cases[] = {
        {"no display set", nullptr},
        {"a display that cannot be reached", ":9731"},
    };
    for (const DisplayCase& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        if (c.display != nullptr) {
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        }
        QProcess quillmaker;
        quillmaker.setProcessEnvironment(environment);
        quillmaker.start(QStringLiteral(QUILLMAKER_PROGRAM_DIR "/quillmaker"), {});
        ASSERT_TRUE(quillmaker.waitForFinished(30000)) << c.name;
        const std::string errors = quillmaker.readAllStandardError().toStdString();
        EXPECT_EQ(quillmaker.exitStatus(), QProcess::NormalExit) << c.name << "\n" << errors;
        EXPECT_EQ(quillmaker.exitCode(), 1) << c.name << "\n" << errors;
        EXPECT_NE(errors.find("needs a graphical display"), std::string::npos) << c.name;
        EXPECT_NE(errors.find("quillmaker-play"), std::string::npos) << c.name;
        EXPECT_EQ(errors.find("Reinstalling the application"), std::string::npos) << c.name;
    }
}

}  // namespace
