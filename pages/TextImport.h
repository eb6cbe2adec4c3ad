#pragma once

#include <string>

namespace qm {

class Os;

// Reads a text file for the paragraph: at most its first 32768 bytes, raw, up to its first NUL
// byte. A UTF-8 character that the limit would cut is left out whole. Throws FileError when the
// file cannot be opened or read.
std::string ImportTextFile(Os& os, const std::string& path);

}  // namespace qm
