#pragma once

// Control IDs of the completion page (template 207) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::complete {

inline constexpr int IDC_OUTPUT_FILE = 1001;
inline constexpr int IDC_SELECT = 1005;
inline constexpr int IDC_DONE = 1012;

}  // namespace qm::ids::complete
