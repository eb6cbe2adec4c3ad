#pragma once

// Control IDs of the title page (template 203) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::title {

inline constexpr int IDC_SUBHEADING = 1002;
inline constexpr int IDC_CENTER_HEADINGS = 1004;
inline constexpr int IDC_TITLE = 1009;
inline constexpr int IDC_HORIZONTAL_LINE = 1010;

}  // namespace qm::ids::title
