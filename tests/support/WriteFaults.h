#pragma once

// The ways in which replacing a file can fail, one a row, injected into a MemoryOs for the file
// named `target`. Each is a fault that a real disk or system shows; whichever it is, an
// existing target must keep every byte.

#include "support/MemoryOs.h"

#include <functional>
#include <string>
#include <vector>

namespace qm::test {

struct WriteFault {
    const char* name;
    std::function<void(MemoryOs& os, const std::string& target)> inject;
};

inline const std::vector<WriteFault>& WriteFaults() {
    static const std::vector<WriteFault> faults{
        {"the target cannot be opened",
         [](MemoryOs& os, const std::string& target) { os.unopenable.insert(target); }},
        {"the first write fails",
         [](MemoryOs& os, const std::string&) { os.failingWriteCall = 1; }},
        {"a write fails after 16 KiB",
         [](MemoryOs& os, const std::string&) { os.writeErrorAfter = 16 * 1024; }},
        {"the disk fills during a write",
         [](MemoryOs& os, const std::string&) { os.diskSpace = 100; }},
        {"the sync to the disk fails",
         [](MemoryOs& os, const std::string& target) { os.failingSyncs.insert(target); }},
        {"the close fails",
         [](MemoryOs& os, const std::string& target) { os.failingCloses.insert(target); }},
        {"the rename over the target fails",
         [](MemoryOs& os, const std::string& target) { os.failingRenames.insert(target); }},
    };
    return faults;
}

}  // namespace qm::test
