#include "support/PlayerProcess.h"

#include <fstream>
#include <sstream>

namespace qm::test {

// The files of a test, whole and byte for byte, on either system.

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace qm::test
