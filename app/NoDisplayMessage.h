#pragma once

#include <string_view>

namespace qm {

// From now on, when the toolkit cannot open a graphical display (none is set, or the one set
// cannot be reached), writes `explanation` (a text that lasts, such as a literal) on standard
// error and ends the program with `status` instead of the toolkit's abort. Call it before the
// application object is made.
void ExplainMissingDisplay(std::string_view explanation, int status);

}  // namespace qm
