#pragma once

#include <string>
#include <string_view>

namespace qm {

// Loads string resource `id`: its text, at most 254 characters, or empty when there is none.
std::string LoadString(int id);
// The same text, read in place: the string table lives as long as the program.
std::string_view LoadStringView(int id);

}  // namespace qm
