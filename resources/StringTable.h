#pragma once

#include <string_view>

namespace qm {

// The text of string resource `id`, or an empty text when the table has no such string.
std::string_view StringResource(int id);

}  // namespace qm
