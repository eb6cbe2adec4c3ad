#include "resources/art/ArtworkFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <cstdint>
#include <optional>

namespace qm {

namespace {

// Where the fields of a Windows bitmap lie: its file header, then its info header.
constexpr qsizetype kPixelOffsetField = 10;
constexpr qsizetype kInfoHeader = 14;
constexpr qsizetype kWidthField = 18;
constexpr qsizetype kHeightField = 22;
constexpr qsizetype kBitsPerPixelField = 28;
constexpr qsizetype kCompressionField = 30;
constexpr qsizetype kColoursUsedField = 46;
constexpr qsizetype kSmallestInfoHeader = 40;

std::uint32_t ReadLittleEndian(const uchar* bytes, int width) {
    std::uint32_t value = 0;
    for (int index = width - 1; index >= 0; --index) value = (value << 8) | bytes[index];
    return value;
}

// An embedded, uncompressed bitmap of a byte a pixel with its top row first, as an image on its
// bytes where they lie: nothing is decoded or copied. Nothing for a bitmap of any other kind.
std::optional<QImage> ImageInPlace(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return std::nullopt;
    }
    const uchar* bytes = resource.data();
    const qint64 size = resource.size();
    if (size < kInfoHeader + kSmallestInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const auto width = qint64(std::int32_t(ReadLittleEndian(bytes + kWidthField, 4)));
    const auto height = -qint64(std::int32_t(ReadLittleEndian(bytes + kHeightField, 4)));
    const qint64 infoHeader = ReadLittleEndian(bytes + kInfoHeader, 4);
    const qint64 pixels = ReadLittleEndian(bytes + kPixelOffsetField, 4);
    const qint64 colours = ReadLittleEndian(bytes + kColoursUsedField, 4);
    const qint64 rowSize = (width + 3) / 4 * 4;
    const qint64 palette = kInfoHeader + infoHeader;
    if (ReadLittleEndian(bytes + kBitsPerPixelField, 2) != 8 ||
        ReadLittleEndian(bytes + kCompressionField, 4) != 0 || width <= 0 || height <= 0 ||
        colours <= 0 || colours > 256 || infoHeader < kSmallestInfoHeader ||
        palette + 4 * colours > pixels || pixels + rowSize * height > size) {
        return std::nullopt;
    }
    QList<QRgb> table;
    for (qint64 colour = 0; colour < colours; ++colour) {
        const uchar* entry = bytes + palette + 4 * colour;  // blue, green, red, unused
        table.append(qRgb(entry[2], entry[1], entry[0]));
    }
    // The rows lie wherever the resource compiler put the file, not on any boundary: a palette
    // image is read a byte at a time, and copied, never written in place.
    QImage image(bytes + pixels, int(width), int(height), rowSize, QImage::Format_Indexed8);
    image.setColorTable(table);
    if (QFileInfo(path).completeBaseName().endsWith(QLatin1String("@2x"))) {
        image.setDevicePixelRatio(2);
    }
    return image;
}

}  // namespace

QImage ReadArtworkFile(const QString& path) {
    if (std::optional<QImage> inPlace = ImageInPlace(path)) return *std::move(inPlace);
    if (!QFile::exists(path)) return {};
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    // With a format given and no detection, only a plugin made for that format is asked.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qm
