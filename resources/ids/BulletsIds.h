#pragma once

// Control IDs of the bullet list page (template 212) besides the frame's in
// resources/ResourceIds.h.

namespace qm::ids::bullets {

inline constexpr int IDC_BULLET_LIST = 1021;
inline constexpr int IDC_INSERT = 1022;
inline constexpr int IDC_DELETE = 1023;
inline constexpr int IDC_UP = 1024;
inline constexpr int IDC_DOWN = 1025;
inline constexpr int IDC_LIST_TITLE = 1026;

}  // namespace qm::ids::bullets
