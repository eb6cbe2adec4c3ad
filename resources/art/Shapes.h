#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <initializer_list>

namespace qm::art {

// Small builders for the outlines the pictures are made of, in picture pixels.

inline QPainterPath Box(qreal x, qreal y, qreal width, qreal height) {
    QPainterPath path;
    path.addRect(x, y, width, height);
    return path;
}

inline QPainterPath Oval(QPointF centre, qreal radiusX, qreal radiusY) {
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

inline QPainterPath Disc(QPointF centre, qreal radius) { return Oval(centre, radius, radius); }

inline QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    bool first = true;
    for (const QPointF corner : corners) {
        if (first) {
            path.moveTo(corner);
            first = false;
        } else {
            path.lineTo(corner);
        }
    }
    path.closeSubpath();
    return path;
}

inline QPainterPath RoundedBox(qreal x, qreal y, qreal width, qreal height, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(x, y, width, height, radius, radius);
    return path;
}

// An elliptical ring `thickness` pixels wide, its outer edge on the given ellipse.
inline QPainterPath Ring(QPointF centre, qreal radiusX, qreal radiusY, qreal thickness) {
    return Oval(centre, radiusX, radiusY)
        .subtracted(Oval(centre, radiusX - thickness, radiusY - thickness));
}

// A straight band from `from` to `to`, `width` pixels across, with square ends.
inline QPainterPath Band(QPointF from, QPointF to, qreal width) {
    const QLineF axis(from, to);
    const QLineF normal = axis.normalVector().unitVector();
    const QPointF across = (normal.p2() - normal.p1()) * (width / 2);
    return Polygon({from + across, to + across, to - across, from - across});
}

// Moves a drawing's origin to `origin` and turns it by `angle` degrees, clockwise on screen.
inline QTransform Placement(QPointF origin, qreal angle) {
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.rotate(angle);
    return place;
}

}  // namespace qm::art
