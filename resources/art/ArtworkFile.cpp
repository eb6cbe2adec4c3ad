#include "resources/art/ArtworkFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace qm {

QImage ReadArtworkFile(const QString& path) {
    if (!QFile::exists(path)) return {};
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    // With a format given and no detection, only a plugin made for that format is asked.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qm
