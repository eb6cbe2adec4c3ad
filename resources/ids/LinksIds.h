#pragma once

// Control IDs of the links page (template 206) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::links {

// The title and the URL edit of each of the four links, in exchange order.
inline constexpr int IDC_LINK_TITLE1 = 1001;
inline constexpr int IDC_LINK_URL1 = 1002;
inline constexpr int IDC_LINK_TITLE2 = 1003;
inline constexpr int IDC_LINK_URL2 = 1004;
inline constexpr int IDC_LINK_TITLE3 = 1005;
inline constexpr int IDC_LINK_URL3 = 1006;
inline constexpr int IDC_LINK_TITLE4 = 1007;
inline constexpr int IDC_LINK_URL4 = 1008;
inline constexpr int IDC_INCLUDE_FAVORITES = 1013;

}  // namespace qm::ids::links
