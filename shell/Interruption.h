#pragma once

namespace qm {

// The run was asked to end by a signal (SIGTERM, SIGINT or SIGHUP). Thrown where the program
// notices the request, it unwinds the whole run, so that every file being written is given up on
// the way and the program ends in order, with a status that says it was interrupted.
// Deliberately not a std::exception, so that nothing in the program mistakes it for a failure of
// its own and goes on.
struct Interrupted {
    int signal;
};

}  // namespace qm
