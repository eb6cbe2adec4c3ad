#pragma once

#include <iosfwd>

namespace qm {

// Exit statuses of quillmaker-play.
inline constexpr int kPlayedToTheEnd = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kScriptError = 2;
inline constexpr int kInternalError = 3;

// quillmaker-play: runs the whole program with the script back end, reading the user's actions
// from a script and writing what the user would see to `out`. Errors go to `err`.
int PlayerMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace qm
