#include "resources/art/ArtworkFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <cstdint>
#include <cstring>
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
// No picture of the program is nearly this wide or high: a larger one is not the program's.
constexpr qint64 kLargestSide = 1 << 14;

std::uint32_t ReadLittleEndian(const uchar* bytes, int width) {
    std::uint32_t value = 0;
    for (int index = width - 1; index >= 0; --index) value = (value << 8) | bytes[index];
    return value;
}

// What an uncompressed bitmap with its top row first holds where: checked to lie within its bytes.
struct TopDownBitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    qint64 rowSize = 0;
    qint64 palette = 0;  // where its colours start
    qint64 colours = 0;
    qint64 pixels = 0;  // where its rows start
};

std::optional<TopDownBitmap> TopDownBitmapIn(const uchar* bytes, qint64 size) {
    if (size < kInfoHeader + kSmallestInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const auto width = qint64(std::int32_t(ReadLittleEndian(bytes + kWidthField, 4)));
    const auto height = -qint64(std::int32_t(ReadLittleEndian(bytes + kHeightField, 4)));
    const auto bitsPerPixel = int(ReadLittleEndian(bytes + kBitsPerPixelField, 2));
    const qint64 infoHeader = ReadLittleEndian(bytes + kInfoHeader, 4);
    const qint64 pixels = ReadLittleEndian(bytes + kPixelOffsetField, 4);
    const qint64 colours = ReadLittleEndian(bytes + kColoursUsedField, 4);
    const qint64 rowSize = (width * bitsPerPixel / 8 + 3) / 4 * 4;
    const qint64 palette = kInfoHeader + infoHeader;
    if ((bitsPerPixel != 8 && bitsPerPixel != 32) ||
        ReadLittleEndian(bytes + kCompressionField, 4) != 0 || width <= 0 || height <= 0 ||
        width > kLargestSide || height > kLargestSide || colours < 0 || colours > 256 ||
        infoHeader < kSmallestInfoHeader || palette + 4 * colours > pixels ||
        pixels + rowSize * height > size) {
        return std::nullopt;
    }
    return TopDownBitmap{int(width), int(height), bitsPerPixel, rowSize, palette, colours, pixels};
}

// A bitmap of a byte a pixel as an image on its bytes where they lie: nothing is decoded or
// copied. Its bytes must outlive the image.
QImage PaletteImageOn(const uchar* bytes, const TopDownBitmap& bitmap) {
    QList<QRgb> table;
    for (qint64 colour = 0; colour < bitmap.colours; ++colour) {
        const uchar* entry = bytes + bitmap.palette + 4 * colour;  // blue, green, red, unused
        table.append(qRgb(entry[2], entry[1], entry[0]));
    }
    // The rows lie wherever the resource compiler put the file, not on any boundary: a palette
    // image is read a byte at a time, and copied, never written in place.
    QImage image(bytes + bitmap.pixels, bitmap.width, bitmap.height, bitmap.rowSize,
                 QImage::Format_Indexed8);
    image.setColorTable(table);
    return image;
}

// A bitmap of 32 bits a pixel, whose rows are an opaque 32-bit image's: an image on the bytes,
// which it keeps, where the rows lie on a word boundary (as the build lays them out), else a copy.
QImage TrueColourImageOf(QByteArray bytes, const TopDownBitmap& bitmap) {
    uchar* rows = reinterpret_cast<uchar*>(bytes.data()) + bitmap.pixels;
    if (reinterpret_cast<quintptr>(rows) % alignof(QRgb) == 0) {
        auto* kept = new QByteArray(std::move(bytes));
        return QImage(
            rows, bitmap.width, bitmap.height, bitmap.rowSize, QImage::Format_RGB32,
            [](void* held) { delete static_cast<QByteArray*>(held); }, kept);
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    const auto rowBytes = std::size_t(bitmap.width) * 4;
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(image.scanLine(y), rows + y * bitmap.rowSize, rowBytes);
    }
    return image;
}

// An embedded bitmap read without a decoder: one of a byte a pixel, stored uncompressed, where
// it lies; one of 32 bits a pixel where it is unpacked. Nothing for a bitmap of another kind.
std::optional<QImage> EmbeddedBitmap(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return std::nullopt;
    QImage image;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const std::optional<TopDownBitmap> bitmap =
            TopDownBitmapIn(resource.data(), resource.size());
        if (!bitmap || bitmap->bitsPerPixel != 8 || bitmap->colours == 0) return std::nullopt;
        image = PaletteImageOn(resource.data(), *bitmap);
    } else {
        QByteArray bytes = resource.uncompressedData();
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const std::optional<TopDownBitmap> bitmap = TopDownBitmapIn(data, bytes.size());
        if (!bitmap || bitmap->bitsPerPixel != 32) return std::nullopt;
        image = TrueColourImageOf(std::move(bytes), *bitmap);
    }
    if (QFileInfo(path).completeBaseName().endsWith(QLatin1String("@2x"))) {
        image.setDevicePixelRatio(2);
    }
    return image;
}

}  // namespace

QImage ReadArtworkFile(const QString& path) {
    if (std::optional<QImage> embedded = EmbeddedBitmap(path)) return *std::move(embedded);
    if (!QFile::exists(path)) return {};
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    // With a format given and no detection, only a plugin made for that format is asked.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qm
