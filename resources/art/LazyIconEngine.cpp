/*
 * Serves an icon from square files of several sizes. A request is matched to one side, whose file
 * is read on first use and kept in decoded_; paint and pixmap share that path, while the size
 * queries read no file. Mode and state make no difference.
 */
#include "resources/art/LazyIconEngine.h"

#include "resources/art/ArtworkFile.h"

#include <QPainter>

#include <algorithm>

namespace qm {

LazyIconEngine::LazyIconEngine(QString pattern, std::span<const int> sides)
    : pattern_(std::move(pattern)), sides_(sides.begin(), sides.end()) {
    // SideFor needs ascending order: with 16, 32 and 48, a wanted 20 gives 32 and a wanted 64
    // gives 48.
    std::sort(sides_.begin(), sides_.end());
}

int LazyIconEngine::SideFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    for (const int side : sides_) {
        if (side >= wanted) return side;
    }
    return sides_.isEmpty() ? 0 : sides_.back();
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = SideFor(size);
    if (side == 0) return {};
    auto found = decoded_.find(side);
    if (found == decoded_.end())
        found = decoded_.insert(side, QPixmap::fromImage(ReadArtworkFile(pattern_.arg(side))));
    // A smaller picture is returned as it is, never enlarged.
    if (found->width() <= size.width() && found->height() <= size.height()) return *found;
    return found->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    // At ratio 2 a 16-unit rect asks for 32 pixels, which the ratio set on this copy brings back
    // to 16 units.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), drawn);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = std::min({SideFor(size), size.width(), size.height()});
    return QSize(side, side);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const int side : sides_) sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine* LazyIconEngine::clone() const { return new LazyIconEngine(*this); }

}  // namespace qm
