#pragma once

// An X display name that no server serves, for tests of a program that cannot reach its
// display. A fixed number could be one that a server of a parallel run has taken.

#include <filesystem>
#include <string>

namespace qm::test {

// The first display from a high number on that has neither a server's socket nor its lock file.
inline std::string UnservedDisplay() {
    for (int number = 9731;; ++number) {
        const std::string digits = std::to_string(number);
        // Appended rather than added to a literal, which GCC 12 misreads in a Release build
        // (-Wrestrict).
        std::string socket("/tmp/.X11-unix/X");
        socket.append(digits);
        std::string lock("/tmp/.X");
        lock.append(digits).append("-lock");
        if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) {
            return std::string(":").append(digits);
        }
    }
}

}  // namespace qm::test
