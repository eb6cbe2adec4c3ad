#include "shell/qt/PanelPainter.h"

#include <QPainter>

#include <algorithm>

namespace qm {

namespace {
// How far inside its edge a picture's ground is sure to show: past the frame round it.
constexpr int kFrameShare = 25;  // one twenty-fifth of the picture's width
}  // namespace

QColor PanelBackground(const QImage& picture) {
    if (picture.isNull()) return {};
    const int inside = std::min(picture.width() - 1, picture.width() / kFrameShare + 1);
    return picture.pixelColor(inside, picture.height() / 2);
}

QImage PanelImage(const QImage& picture, QSize size) {
    QImage panel(size, QImage::Format_RGB32);
    if (picture.isNull() || size.isEmpty()) return panel;
    panel.fill(PanelBackground(picture));
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&panel);
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2,
                      scaled);
    return panel;
}

}  // namespace qm
