#pragma once

// What quillmaker and quillmaker-play share in reading a command line: one GNU-style reader for
// a table of options, one wording for each kind of fault (GNU getopt's), the checks of the files
// a command line names, and the check that what goes to standard output gets there. Every word
// of a command line is taken as bytes, whatever its encoding.

#include "shell/HostSystem.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The status of a command line that cannot be run, in both programs.
inline constexpr int kWrongCommandLine = 2;

// An option as the reader knows it. A short name is for an option without a value.
struct OptionName {
    int id;                     // the program's own number for it
    char shortName;             // '\0': long name only
    std::string_view longName;  // without its dashes
    bool takesValue;
    // Written with one dash and matched whole ("-platform NAME"), as the toolkit's options are,
    // rather than with two and abbreviated.
    bool singleDash = false;
};

// An option as --help lists it: "-h, --help", "    --record=FILE".
std::string OptionUsage(char shortName, std::string_view longName, std::string_view valueName);

// Whether a fault is one of the command line's form, after which --help is the way on, or one of
// a file it names.
enum class HelpHint { Show, Omit };

// A command line that cannot be run: told by TellCommandLineError, and the program ends with
// kWrongCommandLine.
struct CommandLineError {
    std::string message;
    HelpHint hint = HelpHint::Show;
};

// "PROGRAM: MESSAGE" on `err`, then, for a fault of form, "Try 'PROGRAM --help' for more
// information.".
void TellCommandLineError(std::ostream& err, std::string_view program,
                          const CommandLineError& error);

// Called for each option in the order given, with its value (empty for none); returns false to
// stop reading there, as --help does.
using TakeOption = std::function<bool(const OptionName& option, const std::string& value)>;

// Reads `words` (argv without the program's name) as GNU programs do: options and operands in
// any order, "--name=value" or "--name value", unambiguous abbreviations of long names, short
// options grouped ("-hV"), "--" ends the options, "-" is an operand. A value may not be empty.
// Returns the operands; throws CommandLineError.
std::vector<std::string> ReadOptions(std::span<const std::string> words,
                                     std::span<const OptionName> options, const TakeOption& take);

// The words of the faults that a program finds itself, after reading.
std::string ExtraOperand(std::string_view operand);  // "extra operand 'x'"
std::string MissingOperand(std::string_view what);   // "missing script operand"
std::string InvalidValue(std::string_view value, std::string_view option);  // for '--drive'

// "cannot read 'PATH': REASON", as a file's fault.
CommandLineError CannotRead(std::string_view path, std::string_view reason);

// Writes `text` (such as --help's) on `out` and flushes it; when it cannot be written, tells
// "PROGRAM: write error: REASON" on `err` and returns false.
bool WriteOutput(std::ostream& out, std::string_view text, std::string_view program,
                 std::ostream& err);

// "PROGRAM: write error: REASON", for output that could not be written; `error` is an errno.
void TellWriteError(std::ostream& err, std::string_view program, int error);

}  // namespace qm
