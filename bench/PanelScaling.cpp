// The time a picture button takes to scale its picture to a size that was not scaled in advance,
// for bench/scaling: the program's own smooth scaling against Qt's.
//   quillmaker-bench-panel-scaling WAY NAME WIDTHxHEIGHT COUNT
// scales the inside of the double-size picture NAME (as "INTROU"), within its edge, to the size
// at which a button of WIDTHxHEIGHT device pixels places it, COUNT times; WAY is
//   ours  the program's scaling (ScaledSmoothly)
//   qt    QImage::scaled with Qt::SmoothTransformation, of the part in 32 bits a pixel
// and prints the microseconds of each time, one a line. The first is what a run pays the first
// time it shows the button, Qt's pool of threads not yet started.

#include "resources/art/ArtworkLoader.h"
#include "resources/art/PanelPainter.h"
#include "resources/art/SmoothScaling.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The double-size pictures, as the program's buttons draw from them.
constexpr qreal kSharpestPictures = 2;

// The size at which PanelImage places the picture's inside in a button of `size`: within the
// edge, which is scaled with the picture, at the picture's aspect.
QSize PlacedSize(const qm::FramedPicture& framed, QSize size) {
    const QImage& picture = framed.image;
    const qreal scale =
        std::min(qreal(size.width()) / picture.width(), qreal(size.height()) / picture.height());
    const int depth = std::max(1, qRound(framed.edge * scale));
    const QSize inside = picture.size() - QSize(2 * framed.edge, 2 * framed.edge);
    return inside.scaled(size - QSize(2 * depth, 2 * depth), Qt::KeepAspectRatio);
}

QImage Scaled(bool ours, const QImage& picture, const QRect& part, QSize size) {
    if (ours) return qm::ScaledSmoothly(picture, part, size);
    // Averaged only in 32 bits a pixel: Qt samples a palette picture instead.
    return picture.copy(part)
        .convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const bool known =
        argc == 5 && (std::strcmp(argv[1], "ours") == 0 || std::strcmp(argv[1], "qt") == 0);
    const QStringList size = QString::fromLocal8Bit(known ? argv[3] : "").split(QLatin1Char('x'));
    if (!known || size.size() != 2) {
        std::fprintf(stderr, "usage: %s ours|qt NAME WIDTHxHEIGHT COUNT\n", argv[0]);
        return 2;
    }
    const qm::FramedPicture framed =
        qm::FramedArtwork(qm::LoadArtwork(QString::fromLocal8Bit(argv[2]), kSharpestPictures));
    if (framed.image.isNull()) {
        std::fprintf(stderr, "%s: there is no picture %s\n", argv[0], argv[2]);
        return 1;
    }
    const bool ours = std::strcmp(argv[1], "ours") == 0;
    const QRect inside =
        framed.image.rect().adjusted(framed.edge, framed.edge, -framed.edge, -framed.edge);
    const QSize placed = PlacedSize(framed, QSize(size[0].toInt(), size[1].toInt()));
    const int count = std::stoi(argv[4]);
    for (int time = 0; time < count; ++time) {
        QElapsedTimer timer;
        timer.start();
        const QImage scaled = Scaled(ours, framed.image, inside, placed);
        const qint64 elapsed = timer.nsecsElapsed();
        if (scaled.size() != placed) return 1;
        std::printf("%.1f\n", double(elapsed) / 1000.0);
    }
    return 0;
}
