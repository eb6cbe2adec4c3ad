#pragma once

#include <cstdint>
#include <string>

namespace qm {

// The script cannot go on: a line that does not parse, or an action the screen does not allow.
// Deliberately not a std::exception, so that nothing in the program mistakes it for a failure
// of its own.
struct ScriptError {
    std::int64_t line;
    std::string message;
};

// An `expect` line found something else; the transcript already says what, and so does
// `found`: what was asked and what was found.
struct ExpectationFailed {
    std::int64_t line;
    std::string found;
};

}  // namespace qm
