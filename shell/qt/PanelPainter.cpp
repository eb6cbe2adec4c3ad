#include "shell/qt/PanelPainter.h"

#include "shell/qt/SmoothScaling.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// How many pixels of a picture's side its ground beyond the side is averaged from.
constexpr int kGroundDepth = 4;

// The picture's ground carried on beyond two opposite sides of `placed`, across `free`.
void CarryGroundOn(QPainter& painter, const QImage& scaled, const QRect& placed,
                   const QRect& free) {
    const int depth = std::min(kGroundDepth, std::min(scaled.width(), scaled.height()));
    if (placed.width() < free.width()) {
        const QSize column(1, scaled.height());
        const QImage left = ScaledSmoothly(scaled, {0, 0, depth, scaled.height()}, column);
        const QImage right =
            ScaledSmoothly(scaled, {scaled.width() - depth, 0, depth, scaled.height()}, column);
        painter.drawImage(
            QRect(free.left(), placed.top(), placed.left() - free.left(), placed.height()), left);
        painter.drawImage(
            QRect(placed.right() + 1, placed.top(), free.right() - placed.right(), placed.height()),
            right);
    } else if (placed.height() < free.height()) {
        const QSize row(scaled.width(), 1);
        const QImage top = ScaledSmoothly(scaled, {0, 0, scaled.width(), depth}, row);
        const QImage bottom =
            ScaledSmoothly(scaled, {0, scaled.height() - depth, scaled.width(), depth}, row);
        painter.drawImage(
            QRect(placed.left(), free.top(), placed.width(), placed.top() - free.top()), top);
        painter.drawImage(QRect(placed.left(), placed.bottom() + 1, placed.width(),
                                free.bottom() - placed.bottom()),
                          bottom);
    }
}

// The picture's edge, `frame` pixels deep, stretched round the whole panel `depth` pixels deep:
// its corners as they are, its sides drawn out to the panel's length.
void DrawEdge(QPainter& painter, const QImage& picture, int frame, QSize size, int depth) {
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
    const QImage scaled =
        ScaledSmoothly(picture, inner, inner.size().scaled(free.size(), Qt::KeepAspectRatio));
    QRect placed(QPoint(0, 0), scaled.size());
    placed.moveTopLeft(free.topLeft() + QPoint((free.width() - scaled.width()) / 2,
                                               (free.height() - scaled.height()) / 2));

    QPainter painter(&panel);
    painter.drawImage(placed.topLeft(), scaled);
    CarryGroundOn(painter, scaled, placed, free);
    DrawEdge(painter, picture, frame, size, depth);
    return panel;
}

}  // namespace qm
