#pragma once

// Control IDs of the paragraph page (template 205) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::paragraph {

inline constexpr int IDC_PARAGRAPH_TEXT = 1001;
inline constexpr int IDC_IMPORT = 1005;
inline constexpr int IDC_INCLUDE_PARAGRAPH = 1007;

}  // namespace qm::ids::paragraph
