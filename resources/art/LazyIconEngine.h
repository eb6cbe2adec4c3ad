#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <span>

namespace qm {

// An icon drawn from files of several square sizes, each decoded only when it is first drawn:
// QIcon::addFile decodes every file at once, which the program's start would wait for.
class LazyIconEngine final : public QIconEngine {
public:
    // `pattern` names a file with "%1" for the side, e.g. ":/art/quillmaker-%1.png".
    LazyIconEngine(QString pattern, std::span<const int> sides);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    // The smallest side that covers `size`, else the largest.
    int SideFor(const QSize& size) const;

    QString pattern_;
    QList<int> sides_;
    QMap<int, QPixmap> decoded_;
};

}  // namespace qm
