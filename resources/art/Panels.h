#pragma once

#include "resources/art/Canvas.h"

namespace qm::art {

// The pictures down the left side of the wizard's pages. Each shows the homepage as it grows,
// the part its page adds in full colour, with an emblem of the step in front.
void DrawWelcomePanel(Canvas& canvas);
void DrawIntroPanel(Canvas& canvas);
void DrawTitlePanel(Canvas& canvas);
void DrawBackgroundPanel(Canvas& canvas);
void DrawPicturePanel(Canvas& canvas);
void DrawParagraphPanel(Canvas& canvas);
void DrawBulletsPanel(Canvas& canvas);
void DrawLinksPanel(Canvas& canvas);
void DrawEmailPanel(Canvas& canvas);
void DrawCompletePanel(Canvas& canvas);

}  // namespace qm::art
