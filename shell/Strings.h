#pragma once

#include <string>

namespace qm {

// Loads string resource `id`: its text, at most 254 characters, or empty when there is none.
std::string LoadString(int id);

}  // namespace qm
