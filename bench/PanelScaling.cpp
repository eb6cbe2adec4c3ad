// The time a picture button takes to draw its picture at a size that was not scaled in advance,
// for bench/scaling, against Qt's smooth scaling of the picture alone.
//   quillmaker-bench-panel-scaling WAY NAME WIDTHxHEIGHT COUNT
// draws the double-size picture NAME (as "INTROU") for a button of WIDTHxHEIGHT device pixels,
// COUNT times; WAY is
//   panel  as the button shows it (PanelImage): the picture scaled, its ground carried on and
//          its edge drawn round the button
//   qt     the whole picture given 32 bits a pixel and scaled to fit the button, at its aspect,
//          by QImage::scaled with Qt::SmoothTransformation, and nothing else
// and prints the microseconds of each time, one a line. The first is what a run pays the first
// time it shows the button, Qt's pool of threads not yet started.

#include "resources/art/ArtworkLoader.h"
#include "resources/art/PanelPainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The double-size pictures, as the program's buttons draw from them.
constexpr qreal kSharpestPictures = 2;

QImage Drawn(bool panel, const qm::FramedPicture& framed, QSize size) {
    if (panel) return qm::PanelImage(framed, size);
    return framed.image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const bool known =
        argc == 5 && (std::strcmp(argv[1], "panel") == 0 || std::strcmp(argv[1], "qt") == 0);
    const QStringList size = QString::fromLocal8Bit(known ? argv[3] : "").split(QLatin1Char('x'));
    if (!known || size.size() != 2) {
        std::fprintf(stderr, "usage: %s panel|qt NAME WIDTHxHEIGHT COUNT\n", argv[0]);
        return 2;
    }
    const qm::FramedPicture framed =
        qm::FramedArtwork(qm::LoadArtwork(QString::fromLocal8Bit(argv[2]), kSharpestPictures));
    if (framed.image.isNull()) {
        std::fprintf(stderr, "%s: there is no picture %s\n", argv[0], argv[2]);
        return 1;
    }
    const bool panel = std::strcmp(argv[1], "panel") == 0;
    const QSize button(size[0].toInt(), size[1].toInt());
    const int count = std::stoi(argv[4]);
    for (int time = 0; time < count; ++time) {
        QElapsedTimer timer;
        timer.start();
        const QImage drawn = Drawn(panel, framed, button);
        const qint64 elapsed = timer.nsecsElapsed();
        if (drawn.isNull()) return 1;
        std::printf("%.1f\n", double(elapsed) / 1000.0);
    }
    return 0;
}
