#include "resources/art/PanelPainter.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

namespace {

// Every picture of a picture button has an edge this deep round it, at its own size.
constexpr int kPictureEdge = 2;

// How many pixels of a picture's side its ground beyond the side is averaged from.
constexpr int kGroundDepth = 4;

// The part `part` of a picture scaled smoothly to `size`: made smaller, each new pixel is the
// average of the pixels under it. The part is cut out and given 32 bits a pixel first: Qt
// averages only such pictures, and samples a palette picture, which would lose its fine lines.
QImage ScaledPart(const QImage& picture, const QRect& part, QSize size) {
    return picture.copy(part)
        .convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture's ground, placed at `placed` in the panel, carried on beyond two opposite sides of
// it across `free`.
void CarryGroundOn(QImage& panel, const QRect& placed, const QRect& free) {
    const int depth = std::min(kGroundDepth, std::min(placed.width(), placed.height()));
    if (placed.width() < free.width()) {
        const QSize column(1, placed.height());
        const QImage left =
            ScaledPart(panel, {placed.left(), placed.top(), depth, placed.height()}, column);
        const QImage right = ScaledPart(
            panel, {placed.right() + 1 - depth, placed.top(), depth, placed.height()}, column);
        QPainter painter(&panel);
        painter.drawImage(
            QRect(free.left(), placed.top(), placed.left() - free.left(), placed.height()), left);
        painter.drawImage(
            QRect(placed.right() + 1, placed.top(), free.right() - placed.right(), placed.height()),
            right);
    } else if (placed.height() < free.height()) {
        const QSize row(placed.width(), 1);
        const QImage top =
            ScaledPart(panel, {placed.left(), placed.top(), placed.width(), depth}, row);
        const QImage bottom = ScaledPart(
            panel, {placed.left(), placed.bottom() + 1 - depth, placed.width(), depth}, row);
        QPainter painter(&panel);
        painter.drawImage(
            QRect(placed.left(), free.top(), placed.width(), placed.top() - free.top()), top);
        painter.drawImage(QRect(placed.left(), placed.bottom() + 1, placed.width(),
                                free.bottom() - placed.bottom()),
                          bottom);
    }
}

// The picture's edge, `frame` pixels deep, stretched round the whole panel `depth` pixels deep:
// its corners as they are, its sides drawn out to the panel's length.
void DrawEdge(QImage& panel, const QImage& picture, int frame, int depth) {
    const QSize size = panel.size();
    const int width = picture.width();
    const int height = picture.height();
    const int innerWidth = width - 2 * frame;
    const int innerHeight = height - 2 * frame;
    const int panelInnerWidth = size.width() - 2 * depth;
    const int panelInnerHeight = size.height() - 2 * depth;
    const int right = size.width() - depth;
    const int bottom = size.height() - depth;
    struct Piece {
        QRect target;
        QRect source;
    };
    const Piece pieces[] = {
        {{0, 0, depth, depth}, {0, 0, frame, frame}},
        {{right, 0, depth, depth}, {width - frame, 0, frame, frame}},
        {{0, bottom, depth, depth}, {0, height - frame, frame, frame}},
        {{right, bottom, depth, depth}, {width - frame, height - frame, frame, frame}},
        {{depth, 0, panelInnerWidth, depth}, {frame, 0, innerWidth, frame}},
        {{depth, bottom, panelInnerWidth, depth}, {frame, height - frame, innerWidth, frame}},
        {{0, depth, depth, panelInnerHeight}, {0, frame, frame, innerHeight}},
        {{right, depth, depth, panelInnerHeight}, {width - frame, frame, frame, innerHeight}},
    };
    QPainter painter(&panel);
    // Each piece is cut out and given the panel's format first. A painter converts the whole of
    // a palette picture that it is given, and stretches one row by row over a pool of threads.
    for (const Piece& piece : pieces) {
        painter.drawImage(piece.target,
                          picture.copy(piece.source).convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace

QImage PanelImage(const FramedPicture& framed, QSize size) {
    const QImage& picture = framed.image;
    const int frame = framed.edge;
    QImage panel(size, QImage::Format_RGB32);
    panel.fill(Qt::black);
    if (picture.isNull() || size.isEmpty() ||
        2 * frame >= std::min(picture.width(), picture.height())) {
        return panel;
    }
    const qreal scale =
        std::min(qreal(size.width()) / picture.width(), qreal(size.height()) / picture.height());
    const int depth = frame == 0 ? 0 : std::max(1, qRound(frame * scale));
    const QRect free(depth, depth, size.width() - 2 * depth, size.height() - 2 * depth);
    if (free.isEmpty()) return panel;

    const QRect inner = picture.rect().adjusted(frame, frame, -frame, -frame);
    QRect placed(QPoint(0, 0), inner.size().scaled(free.size(), Qt::KeepAspectRatio));
    placed.moveTopLeft(free.topLeft() + QPoint((free.width() - placed.width()) / 2,
                                               (free.height() - placed.height()) / 2));
    QPainter(&panel).drawImage(placed.topLeft(), ScaledPart(picture, inner, placed.size()));
    CarryGroundOn(panel, placed, free);
    DrawEdge(panel, picture, frame, depth);
    return panel;
}

FramedPicture FramedArtwork(QImage picture) {
    const int edge = qRound(kPictureEdge * picture.devicePixelRatio());
    picture.setDevicePixelRatio(1);
    return FramedPicture{std::move(picture), edge};
}

}  // namespace qm
