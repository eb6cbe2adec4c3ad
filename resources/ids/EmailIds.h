#pragma once

// Control IDs of the e-mail page (template 209) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::email {

inline constexpr int IDC_INCLUDE_EMAIL = 1007;
inline constexpr int IDC_SAMPLES = 1016;
inline constexpr int IDC_EMAIL_ADDRESS = 1017;

}  // namespace qm::ids::email
