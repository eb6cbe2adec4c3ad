#pragma once

#include "shell/Os.h"

#include <memory>
#include <string>
#include <vector>

namespace qm {

// Loads a shared library: first as "<directory>/<fileName>" for each of `directoriesFirst`, then
// by the system's usual search, which does not look in the current directory. Null when none
// loads.
std::unique_ptr<SharedLibrary> LoadSharedLibrary(const std::string& fileName,
                                                 const std::vector<std::string>& directoriesFirst);

// The directory of the running program, or empty when the system does not tell it.
std::string ProgramDirectory();

// The directories in which a program looks for its libraries first: those given, or the
// program's own directory when none are given.
std::vector<std::string> LibraryDirectories(std::vector<std::string> given);

}  // namespace qm
