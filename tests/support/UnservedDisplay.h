#pragma once

// An X display name that no server serves, for tests of a program that cannot reach its
// display. A fixed number could be one that a server of a parallel run has taken.

#include <filesystem>
#include <string>

namespace qm::test {

// The first display from a high number on that has neither a server's socket nor its lock file.
inline std::string UnservedDisplay() {
    for (int number = 9731;; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) {
            return ":" + std::to_string(number);
        }
    }
}

}  // namespace qm::test
