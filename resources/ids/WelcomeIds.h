#pragma once

#include "resources/ResourceIds.h"

// Control IDs of the welcome page (template 202) besides the frame's in resources/ResourceIds.h.

namespace qm::ids::welcome {

// Begin is the frame's Next button under another text.
inline constexpr int IDC_BEGIN = IDC_NEXT;

}  // namespace qm::ids::welcome
