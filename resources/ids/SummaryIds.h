#pragma once

// Control IDs of the summary dialog (template 208) besides OK in resources/ResourceIds.h.

namespace qm::ids::summary {

inline constexpr int IDC_HTML_LOCATION = 1014;
inline constexpr int IDC_PICTURE_LOCATION = 1015;
inline constexpr int IDC_BACKGROUND_LOCATION = 1016;

}  // namespace qm::ids::summary
