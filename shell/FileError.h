#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qm {

// A file that could not be opened, read, written or closed. `what()` says why in a sentence a
// message box can show; `reason()` is the system's own words alone, for a message that names
// the file itself (a command-line program's "cannot record to 'x': No such file or directory").
class FileError : public std::runtime_error {
public:
    // A failure told whole, such as "The file is not open."; it is its own reason.
    explicit FileError(const std::string& sentence)
        : std::runtime_error(sentence), reason_(sentence) {}
    // What was done to which file, and why it failed: `Cannot create "NAME": REASON.`
    FileError(std::string_view action, std::string_view name, std::string reason)
        : std::runtime_error(std::string(action) + " \"" + std::string(name) + "\": " + reason +
                             "."),
          reason_(std::move(reason)) {}

    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// The reason for a write that the system ended without taking a byte or naming an error.
inline constexpr std::string_view kNoBytesTaken = "The system took none of the bytes";

}  // namespace qm
