// quillmaker's command line as it is read: what goes to the wizard, byte for byte, and what is
// handed on to the toolkit. Its faults are told in CommandLineTest.cpp, by the program itself.

#include "app/QuillmakerCommandLine.h"
#include "shell/Version.h"

#include "OsTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

struct Reading {
    std::variant<int, QuillmakerCommandLine> result;
    std::string out;
    std::string err;
};

Reading Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quillmaker");
    std::ostringstream out;
    std::ostringstream err;
    auto result =
        ReadQuillmakerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {std::move(result), out.str(), err.str()};
}

TEST(QuillmakerCommandLine, AnswersHelpAndVersionWhateverStandsBesideThem) {
    struct Case {
        std::vector<const char*> arguments;
        std::string starts;
    };
    const std::string usage = "Usage: quillmaker [OPTION]...\n";
    const std::string version = std::string("quillmaker (Quillmaker) ") + kVersion + "\n";
    const Case cases[] = {
        {{"--help"}, usage},
        {{"-h"}, usage},
        {{"--he"}, usage},
        // A toolkit option whose letters hold an "h" is no cluster of short options.
        {{"-stylesheet", "look.qss", "--help"}, usage},
        // Read in order: what comes after --help is not looked at.
        {{"--help", "--bogus"}, usage},
        {{"--version"}, version},
        {{"-platform", "offscreen", "-V"}, version},
    };
    for (const Case& c : cases) {
        const Reading reading = Read(c.arguments);
        ASSERT_TRUE(std::holds_alternative<int>(reading.result)) << c.arguments.back();
        EXPECT_EQ(std::get<int>(reading.result), 0) << c.arguments.back();
        EXPECT_TRUE(reading.out.starts_with(c.starts)) << reading.out;
        EXPECT_EQ(reading.err, "");
    }
    const std::string help = Read({"--help"}).out;
    for (const char* option : {"--record=FILE", "--resume=FILE", "-platform NAME", "-display"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option << "\n" << help;
    }
    EXPECT_EQ(help.find("-reverse"), std::string::npos) << help;
}

TEST(QuillmakerCommandLine, GivesTheWizardItsBytesAndTheToolkitOnlyItsOwnOptions) {
    const TemporaryDirectory directory;
    const std::string resume = directory.Path("last-month.qms");
    directory.WriteFile("last-month.qms", "escape\n");
    const std::string record =
        "rec\xfe"
        "2.qms";
    const std::string resumeOption = "--resume=" + resume;
    const Reading reading =
        Read({"-platform", "offscreen", "--rec", record.c_str(), "-style=fusion", "-nograb",
              resumeOption.c_str(), "-display", ":7"});
    ASSERT_TRUE(std::holds_alternative<QuillmakerCommandLine>(reading.result)) << reading.err;
    const QuillmakerCommandLine& commandLine = std::get<QuillmakerCommandLine>(reading.result);
    EXPECT_EQ(commandLine.options.recordPath, record);
    EXPECT_EQ(commandLine.options.resumePath, resume);
    const std::vector<std::string> toolkit{"-platform", "offscreen", "-style", "fusion",
                                           "-nograb",   "-display",  ":7"};
    EXPECT_EQ(commandLine.toolkitArguments, toolkit);
    EXPECT_EQ(reading.out + reading.err, "");
}

}  // namespace
}  // namespace qm
