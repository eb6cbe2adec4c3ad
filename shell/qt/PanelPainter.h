#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace qm {

// A picture as its panel shows it at `size` device pixels: scaled smoothly to fit, its aspect
// kept, centred, and what it leaves free filled with the picture's background colour, so that
// the panel is all picture whatever the size that the dialog font gives it.
QImage PanelImage(const QImage& picture, QSize size);

// The colour of the ground that a picture is drawn on: taken at the middle of its left edge,
// just inside the frame that the pictures have round them.
QColor PanelBackground(const QImage& picture);

}  // namespace qm
