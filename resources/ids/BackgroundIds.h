#pragma once

// Control IDs of the background page (template 214) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::background {

// The radio group of the background's choices, in template order, which is the order of
// BackgroundMode: default, colour cycling, RGB colour, image.
inline constexpr int IDC_DEFAULT_BACKGROUND = 1036;
inline constexpr int IDC_COLOR_CYCLING = 1037;
inline constexpr int IDC_RGB_COLOR = 1029;
inline constexpr int IDC_IMAGE_CHOICE = 1030;

inline constexpr int IDC_SELECT_COLOR = 1005;
inline constexpr int IDC_LOCATE = 1006;
inline constexpr int IDC_IMAGE = 1008;
inline constexpr int IDC_RED = 1031;
inline constexpr int IDC_GREEN = 1033;
inline constexpr int IDC_BLUE = 1034;

}  // namespace qm::ids::background
