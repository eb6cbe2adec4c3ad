#pragma once

// The console as the program's text meets it. A console takes and shows characters by a code
// page of its own (the OEM one, unless someone changes it), while the program's text is UTF-8:
// so a standard stream that is a console is read and written with the console's wide calls,
// which need no code page at all. The console's code pages are left alone: the shell that
// started the program shares them, and a run ended outright would leave them changed there.

#include <string_view>

namespace qm {

// Points std::cin, std::cout and std::cerr at the console's wide calls where their standard
// handle is a console, for the rest of the program's life.
void ReadAndWriteConsoleByCharacters();

// Which of standard output and standard error lead somewhere the user can read.
struct ReachedStreams {
    bool output;
    bool error;
};

// For a program of the graphical subsystem, which the system starts without a console:
// standard output and error that were given no handle are pointed at the console of the
// program that started this one, where it has one, joined for the rest of the program's life.
// Join only to say something: the console's Ctrl+C reaches every program joined to it.
ReachedStreams ReachParentConsole();

// What a box tells: an answer asked for (the help, the version) or a fault.
enum class BoxedText { Answer, Fault };

// Shows `text` in a box of the program's own, for a program with no console to tell it in.
void ShowInBox(std::string_view text, BoxedText kind);

}  // namespace qm
