#pragma once

#include "shell/win32/PngFile.h"
#include "shell/win32/WindowsApi.h"

namespace qm {

// The pixels of a window as it is drawn, frame and caption included, once everything waiting to
// be painted on it has been.
RgbPicture WindowPicture(HWND window);

}  // namespace qm
