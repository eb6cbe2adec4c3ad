// quillmaker's command line: --help and --version answered before the toolkit starts, whatever
// toolkit options stand beside them, and GNU-style complaints about the rest.

#include "app/QuillmakerCommandLine.h"
#include "shell/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

std::optional<int> Answer(const std::vector<const char*>& argv) {
    return AnswerInformationRequests(static_cast<int>(argv.size()), argv.data());
}

TEST(QuillmakerCommandLine, AnswersHelpAndVersionBeforeTheToolkit) {
    struct Case {
        std::vector<const char*> argv;
        const char* starts;
    };
    const std::string version = std::string("quillmaker (Quillmaker) ") + kVersion + "\n";
    const Case cases[] = {
        {{"quillmaker", "--help"}, "Usage: quillmaker [OPTION]...\n"},
        {{"quillmaker", "-h"}, "Usage: quillmaker [OPTION]...\n"},
        // A toolkit option whose letters hold an "h" is no cluster of short options.
        {{"quillmaker", "-stylesheet", "look.qss", "--help"}, "Usage: quillmaker [OPTION]...\n"},
        {{"quillmaker", "--version"}, version.c_str()},
        {{"quillmaker", "-platform", "offscreen", "-V"}, version.c_str()},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const std::optional<int> status = Answer(c.argv);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0) << c.argv.back();
        EXPECT_TRUE(out.starts_with(c.starts)) << out;
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(Answer({"quillmaker", "-stylesheet", "look.qss", "--bogus"}), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(QuillmakerCommandLine, ComplainsAsGnuProgramsDo) {
    struct Case {
        QStringList arguments;
        const char* err;
    };
    const Case cases[] = {
        {{"quillmaker", "--bogus"}, "quillmaker: unknown option '--bogus'\n"},
        {{"quillmaker", "-bogus"}, "quillmaker: unknown option '-bogus'\n"},
        {{"quillmaker", "page.htm"}, "quillmaker: unexpected argument 'page.htm'\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const auto read = ReadQuillmakerCommandLine(c.arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(c.err) + "Try 'quillmaker --help'.\n");
        ASSERT_TRUE(std::holds_alternative<int>(read));
        EXPECT_EQ(std::get<int>(read), 2);
    }
    EXPECT_TRUE(
        std::holds_alternative<QuillmakerOptions>(ReadQuillmakerCommandLine({"quillmaker"})));
}

TEST(QuillmakerCommandLine, TakesTheFilesToRecordToAndToResume) {
    const auto read = ReadQuillmakerCommandLine(
        {"quillmaker", "--resume", "last-month.qms", "--record=this-month.qms"});
    ASSERT_TRUE(std::holds_alternative<QuillmakerOptions>(read));
    EXPECT_EQ(std::get<QuillmakerOptions>(read).resumePath, "last-month.qms");
    EXPECT_EQ(std::get<QuillmakerOptions>(read).recordPath, "this-month.qms");

    testing::internal::CaptureStderr();
    const auto missing = ReadQuillmakerCommandLine({"quillmaker", "--record"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quillmaker: missing value after '--record'\nTry 'quillmaker --help'.\n");
    EXPECT_TRUE(std::holds_alternative<int>(missing));

    testing::internal::CaptureStdout();
    Answer({"quillmaker", "--help"});
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_NE(help.find("--record=FILE"), std::string::npos) << help;
    EXPECT_NE(help.find("--resume=FILE"), std::string::npos) << help;
}

}  // namespace
}  // namespace qm
