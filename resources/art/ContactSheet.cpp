/*
 * Places pictures left to right in rows and, once that has settled the sheet's size, paints them
 * at the recorded origins; the placements point into `pictures`, which must stay unchanged
 * meanwhile.
 */
#include "resources/art/ContactSheet.h"

#include <QPainter>

#include <algorithm>

#include "resources/art/Palette.h"

namespace qm::art {

namespace {
constexpr int kMargin = 12;
constexpr int kRowWidth = 1100;

struct Placement {
    QPoint origin;
    const QImage* picture;
};
}  // namespace

QImage ComposeContactSheet(const std::vector<QImage>& pictures, int scale) {
    const int margin = kMargin * scale;
    std::vector<Placement> placements;
    QPoint pen(margin, margin);
    int rowHeight = 0;
    int width = 0;
    for (const QImage& picture : pictures) {
        // At scale 1 a picture 165 wide fits at x = 915, ending at 1080, but wraps at 1092. The
        // first test keeps a picture wider than the row from leaving an empty row above it.
        if (pen.x() > margin && pen.x() + picture.width() > kRowWidth * scale) {
            pen = QPoint(margin, pen.y() + rowHeight + margin);
            rowHeight = 0;
        }
        placements.push_back({pen, &picture});
        width = std::max(width, pen.x() + picture.width() + margin);
        rowHeight = std::max(rowHeight, picture.height());
        pen.rx() += picture.width() + margin;
    }
    QImage sheet(width, pen.y() + rowHeight + margin, QImage::Format_RGB32);
    sheet.fill(RgbOf(Vga::Silver));
    QPainter painter(&sheet);
    for (const Placement& placement : placements) {
        painter.drawImage(placement.origin, *placement.picture);
    }
    return sheet;
}

}  // namespace qm::art
