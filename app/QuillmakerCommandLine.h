#pragma once

// quillmaker's command line: --help and --version, the wizard's own options, and those of the
// toolkit's own options that the program hands on to the toolkit (such as -platform, -display
// and -style). It is read whole, and the file to resume checked, before the toolkit starts, so
// that a wrong command line is told as such with or without a display.

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

inline constexpr std::string_view kQuillmakerProgram = "quillmaker";
// Told when standard output cannot take --help or --version, as when the wizard cannot write
// its recording.
inline constexpr int kWriteFailed = 1;

// What the command line asks of the wizard: the command line's bytes, unchanged. An option of
// the wizard's own is a field here and a line of the option table in QuillmakerCommandLine.cpp.
struct QuillmakerOptions {
    std::string recordPath;  // --record FILE: write what the user does to FILE
    std::string resumePath;  // --resume FILE: play FILE, then hand the run to the user
};

struct QuillmakerCommandLine {
    QuillmakerOptions options;
    // The toolkit's options given, each name and its value a word of their own, in the form the
    // toolkit reads them ("-platform", "offscreen"), for the toolkit's argv after the program's
    // name.
    std::vector<std::string> toolkitArguments;
};

// What --help prints.
std::string QuillmakerHelp();

// Reads and checks the command line and answers --help, --version (on `out`) and its faults (on
// `err`) itself: then it returns the exit status; otherwise what to run.
std::variant<int, QuillmakerCommandLine> ReadQuillmakerCommandLine(int argc,
                                                                   const char* const* argv,
                                                                   std::ostream& out,
                                                                   std::ostream& err);

}  // namespace qm
