#pragma once

#include "app/QuillmakerCommandLine.h"
#include "shell/session/DesktopBackEnd.h"

#include <iosfwd>

namespace qm {

class Os;

// quillmaker's run on the real dialogs of `backEnd`: the wizard as the user answers it, or
// played from a script and then handed over (--resume), and written down as a script as it
// goes (--record). Returns the exit status; problems with the scripts are told on `err`.
int RunDesktop(const QuillmakerOptions& options, DesktopBackEnd& backEnd, Os& os,
               std::ostream& err);

}  // namespace qm
