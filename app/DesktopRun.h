#pragma once

#include "app/QuillmakerCommandLine.h"
#include "shell/session/DesktopBackEnd.h"

#include <iosfwd>
#include <string>

namespace qm {

class Os;

// A wizard started in the program's own folder, as the Start menu's shortcut, the desktop entry
// and a double click on the program start it, goes to `usersFolder` (UserDocumentsFolder()):
// a bare file name saves the page in the current directory, and the program's folder is no
// place for it. The files that `options` names stay those named where the program was started,
// and a resumed script's folder line still takes the run where it names. A wizard started
// anywhere else stays, and so does one whose folders are unknown or cannot be entered.
void LeaveProgramFolder(QuillmakerOptions& options, const std::string& programFolder,
                        const std::string& usersFolder);

// quillmaker's run on the real dialogs of `backEnd`: the wizard as the user answers it, or
// played from a script and then handed over (--resume), and written down as a script as it
// goes (--record). Returns the exit status; problems with the scripts are told on `err`.
int RunDesktop(const QuillmakerOptions& options, DesktopBackEnd& backEnd, Os& os,
               std::ostream& err);

}  // namespace qm
