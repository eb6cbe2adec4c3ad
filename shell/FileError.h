#pragma once

#include <stdexcept>
#include <string>

namespace qm {

// A file that could not be opened, read, written or closed. `what()` says why, in words a user
// can read.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qm
