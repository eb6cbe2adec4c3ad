#pragma once

// Control IDs of the bullet text dialog (template 213) besides OK and Cancel in
// resources/ResourceIds.h.

namespace qm::ids::bullet_text {

inline constexpr int IDC_BULLET_TEXT = 1023;

}  // namespace qm::ids::bullet_text
