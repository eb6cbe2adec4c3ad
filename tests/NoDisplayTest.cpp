// quillmaker without a display: a plain message that names the player, alone, and status 1,
// whether no display is set or the one set cannot be reached.

#include "support/UnservedDisplay.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct DisplayCase {
    const char* name;
    std::string display;  // empty: none set
};

TEST(NoDisplay, QuillmakerSaysItNeedsADisplayAndExitsWithStatus1) {
    const DisplayCase cases[] = {
        {"no display set", ""},
        {"a display that cannot be reached", qm::test::UnservedDisplay()},
    };
    for (const DisplayCase& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A runtime folder of its own, of which the toolkit would warn when none is set.
        const QTemporaryDir runtime;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        if (!c.display.empty()) {
            environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(c.display));
        }
        QProcess quillmaker;
        quillmaker.setProcessEnvironment(environment);
        quillmaker.start(QStringLiteral(QUILLMAKER_PROGRAM_DIR "/quillmaker"), {});
        ASSERT_TRUE(quillmaker.waitForFinished(30000)) << c.name;
        const std::string errors = quillmaker.readAllStandardError().toStdString();
        EXPECT_EQ(quillmaker.exitStatus(), QProcess::NormalExit) << c.name << "\n" << errors;
        EXPECT_EQ(quillmaker.exitCode(), 1) << c.name << "\n" << errors;
        // Nothing of the toolkit's own: no "could not connect to display", no plugin advice.
        EXPECT_EQ(errors,
                  "quillmaker: this program needs a graphical display, and none could be opened\n"
                  "quillmaker-play runs the same wizard from a script without one\n")
            << c.name;
    }
}

}  // namespace
