/*
 * Turns a picture's name into an embedded path, with a twin mark, a size or neither, and leaves
 * the reading to ReadArtworkFile; the application icon instead hands a path pattern and its sizes
 * to an icon engine that the QIcon owns.
 */
#include "resources/art/ArtworkLoader.h"

#include "resources/art/ArtworkFile.h"
#include "resources/art/LazyIconEngine.h"

#include <array>

namespace qm {

namespace {
constexpr std::array kApplicationIconSides{16, 32, 48, 64, 128, 256};
constexpr qreal kTwinFrom = 1.5;

QString ArtworkFile(const QString& name, const QString& twin) {
    return QStringLiteral(":/art/%1%2.bmp").arg(name, twin);
}
}  // namespace

QImage LoadArtwork(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio >= kTwinFrom) {
        // Reading an "@2x" file sets the image's device pixel ratio to 2.
        QImage twin = ReadArtworkFile(ArtworkFile(name, QStringLiteral("@2x")));
        // A picture without a twin falls through to its single-size file, so a sharp screen still
        // gets a picture.
        if (!twin.isNull()) return twin;
    }
    return ReadArtworkFile(ArtworkFile(name, QString()));
}

QImage LoadPrescaledArtwork(const QString& name, QSize size) {
    return ReadArtworkFile(
        QStringLiteral(":/art/%1-%2x%3.bmp").arg(name).arg(size.width()).arg(size.height()));
}

QIcon ApplicationIcon() {
    return QIcon(
        new LazyIconEngine(QStringLiteral(":/art/quillmaker-%1.png"), kApplicationIconSides));
}

}  // namespace qm
