#pragma once

namespace qm {

// Codes with which a page closes; the driver moves through the pages by them. Cancel closes a
// page with IDCANCEL (2).
inline constexpr int PAGE_PREVIOUS = 100;
inline constexpr int PAGE_NEXT = 200;
inline constexpr int PAGE_DONE = 300;

}  // namespace qm
