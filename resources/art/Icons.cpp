#include "resources/art/Icons.h"
namespace qm::art {
void DrawMailboxIcon(Canvas&) {}
void DrawStampedLetterIcon(Canvas&) {}
void DrawSatelliteDishIcon(Canvas&) {}
void DrawApplicationIcon(Canvas&) {}
}
