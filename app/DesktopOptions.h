#pragma once

#include <iosfwd>
#include <string>
#include <variant>

namespace qm {

// What quillmaker's command line asks for.
struct DesktopOptions {
    std::string recordPath;  // --record FILE: write what the user does to FILE
    std::string resumePath;  // --resume FILE: play FILE, then hand the run to the user
};

// Reads quillmaker's command line. --help, --version and mistakes are answered here, on `out`
// and `err`, before any display is needed: the result is then the program's exit status.
std::variant<DesktopOptions, int> ParseDesktopCommandLine(int argc, const char* const* argv,
                                                          std::ostream& out, std::ostream& err);

}  // namespace qm
