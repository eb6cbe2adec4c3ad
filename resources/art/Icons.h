#pragma once

#include "resources/art/Canvas.h"

namespace qm::art {

// The emblems of the three mail services in the address tips: a mailbox with its flag up,
// a stamped letter and a satellite dish.
void DrawMailboxIcon(Canvas& canvas);
void DrawStampedLetterIcon(Canvas& canvas);
void DrawSatelliteDishIcon(Canvas& canvas);

// The program's own icon, a quill over a page, at whatever size the canvas has.
void DrawApplicationIcon(Canvas& canvas);

}  // namespace qm::art
