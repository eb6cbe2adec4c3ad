#pragma once

namespace qm {

// From now on, when the toolkit cannot open a graphical display (none is set, or the one set
// cannot be reached), says so in plain words on standard error, with the program that needs no
// display, and ends the program with status 1 instead of the toolkit's abort. Call it before
// the application object is made.
void ExplainMissingDisplay();

}  // namespace qm
