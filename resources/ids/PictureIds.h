#pragma once

// Control IDs of the picture page (template 204) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::picture {

inline constexpr int IDC_CENTER_PICTURE = 1003;
inline constexpr int IDC_LOCATE = 1006;
inline constexpr int IDC_INCLUDE_PICTURE = 1007;
inline constexpr int IDC_PICTURE_PATH = 1008;

}  // namespace qm::ids::picture
