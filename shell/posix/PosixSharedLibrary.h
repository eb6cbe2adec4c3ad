#pragma once

#include "shell/Os.h"

#include <memory>
#include <string>
#include <vector>

namespace qm {

// Loads a shared library as "<directory>/<fileName>" for each of `directories` in turn, and
// nowhere else: a bare name would let the system's search find a file of that name in a place
// that the user does not control. Null when none loads.
std::unique_ptr<SharedLibrary> LoadSharedLibrary(const std::string& fileName,
                                                 const std::vector<std::string>& directories);

// The directory of the running program, or empty when the system does not tell it.
std::string ProgramDirectory();

// The directories in which a program looks for its libraries first: those given, or the
// program's own directory when none are given.
std::vector<std::string> LibraryDirectories(std::vector<std::string> given);

}  // namespace qm
