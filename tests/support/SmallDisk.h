#pragma once

// The small disk that the Windows test run mounts where it may (tests/Windows.cmake), reached
// through Wine's Z: drive, for the tests of a full disk.

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace qm::test {

// The small disk's folder, or nothing where none was mounted: the folder that the mount would
// have covered lies on a large disk.
inline std::optional<std::string> SmallDiskFolder() {
    const char* disk = std::getenv("QM_SMALL_DISK");
    if (disk == nullptr) return std::nullopt;
    ULARGE_INTEGER total{};
    const bool small = ::GetDiskFreeSpaceExW(WideText(std::string(disk) + "\\").c_str(), nullptr,
                                             &total, nullptr) &&
                       total.QuadPart < (1U << 20);
    return small ? std::optional<std::string>(disk) : std::nullopt;
}

}  // namespace qm::test
