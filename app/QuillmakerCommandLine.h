#pragma once

// quillmaker's command line: --help and --version, the wizard's own options, and the toolkit's
// (such as -platform, -display and -style), which the toolkit takes out before the rest is read.

#include <QStringList>

#include <optional>
#include <string>
#include <variant>

namespace qm {

// What the command line asks of the wizard. An option of the wizard's own is a field here, a
// QCommandLineOption in WizardOptions() and a line in TakeWizardOptions(), in
// QuillmakerCommandLine.cpp.
struct QuillmakerOptions {
    std::string recordPath;  // --record FILE: write what the user does to FILE
    std::string resumePath;  // --resume FILE: play FILE, then hand the run to the user
};

// Answers --help and --version, which need no display, from the command line as the program got
// it, before the toolkit starts. Returns the exit status when the program is to end at once.
std::optional<int> AnswerInformationRequests(int argc, const char* const* argv);

// Reads the command line once the toolkit has taken its own options out of it. A wrong one is
// told on standard error: then the result is the exit status.
std::variant<int, QuillmakerOptions> ReadQuillmakerCommandLine(const QStringList& arguments);

}  // namespace qm
