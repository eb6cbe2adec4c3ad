/*
 * Indexes pictures against the VGA palette and writes uncompressed Windows bitmaps. For a
 * 16-colour file, IndexVgaColours first turns the picture into palette indices, and
 * WriteSixteenColourBitmap packs those row by row behind the headers; the true-colour writer takes
 * a picture directly. Both writers announce row order and pixel size through Headers before the
 * pixels follow, so the two must agree. Failures come back as false with the reason in `error`.
 */
#include "resources/art/BitmapFile.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

#include "resources/art/Palette.h"

namespace qm::art {

namespace {
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

// Where a 32-bit bitmap's pixels start, so that an image can use them in a copy of the file, which
// lies on a boundary at least this wide, without copying them again.
constexpr int kTrueColourAlignment = 16;

int BitsPerPixel(BitmapLayout layout) { return layout == BitmapLayout::FourBitsBottomUp ? 4 : 8; }

// Puts the lowest byte first whatever the machine's own order: 3780, or 0x0EC4, at width 4 becomes
// C4 0E 00 00.
void AppendLittleEndian(QByteArray& bytes, std::uint32_t value, int width) {
    for (int shift = 0; shift < 8 * width; shift += 8) {
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

// Rows hold two pixels a byte, high nibble first, or one, and are padded to a multiple of four
// bytes.
int RowSize(int width, BitmapLayout layout) {
    // Rounds the row's bits up to whole 32-bit words: 26 pixels at 4 bits are 104 bits, and 135 /
    // 32 gives 4 words, so 16 bytes.
    return ((width * BitsPerPixel(layout) + 31) / 32) * 4;
}

enum class RowOrder { TopFirst, BottomFirst };

// The file and info headers of an uncompressed bitmap, then its colour table, padded so that its
// pixels start `pixelAlignment` bytes into the file, or a multiple of it.
QByteArray Headers(QSize size, int bitsPerPixel, std::uint32_t pixelBytes, RowOrder order,
                   const QList<QRgb>& colours, int pixelAlignment = 1) {
    // A negative height marks the top row first.
    const auto height =
        static_cast<std::uint32_t>(order == RowOrder::TopFirst ? -size.height() : size.height());
    const auto headers = kFileHeaderSize + kInfoHeaderSize + 4 * colours.size();
    // Integer division rounds the offset up: with no colours, 54 bytes at an alignment of 16 give
    // 69 / 16 * 16 = 64, leaving 10 to pad. Sixteen colours at the default of 1 give 54 + 64 = 118
    // and no gap.
    const auto pixelOffset = static_cast<std::uint32_t>((headers + pixelAlignment - 1) /
                                                        pixelAlignment * pixelAlignment);
    QByteArray bytes;
    bytes.append("BM");
    AppendLittleEndian(bytes, pixelOffset + pixelBytes, 4);
    AppendLittleEndian(bytes, 0, 4);  // reserved
    AppendLittleEndian(bytes, pixelOffset, 4);
    AppendLittleEndian(bytes, kInfoHeaderSize, 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(size.width()), 4);
    AppendLittleEndian(bytes, height, 4);
    AppendLittleEndian(bytes, 1, 2);  // planes
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(bitsPerPixel), 2);
    AppendLittleEndian(bytes, 0, 4);  // no compression
    AppendLittleEndian(bytes, pixelBytes, 4);
    AppendLittleEndian(bytes, 3780, 4);  // 96 pixels an inch, in pixels a metre
    AppendLittleEndian(bytes, 3780, 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(colours.size()), 4);  // colours used
    AppendLittleEndian(bytes, 0, 4);  // all colours important
    for (const QRgb rgb : colours) {
        bytes.append(static_cast<char>(qBlue(rgb)));
        bytes.append(static_cast<char>(qGreen(rgb)));
        bytes.append(static_cast<char>(qRed(rgb)));
        bytes.append('\0');
    }
    bytes.append(static_cast<qsizetype>(pixelOffset) - bytes.size(), '\0');
    return bytes;
}

QByteArray Row(const QImage& indexed, int y, BitmapLayout layout) {
    QByteArray row(RowSize(indexed.width(), layout), '\0');
    const uchar* source = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
        if (layout == BitmapLayout::ByteTopDown) {
            row[x] = static_cast<char>(source[x]);
        } else {
            // An even pixel takes the high nibble, so indices 3 and 10 pack into 0x3A. The OR
            // relies on the row starting as zeros and on indices below 16, as a larger one at an
            // odd x would spill into its neighbour.
            const int shift = (x % 2 == 0) ? 4 : 0;
            row[x / 2] = static_cast<char>(static_cast<uchar>(row[x / 2]) | (source[x] << shift));
        }
    }
    return row;
}

QByteArray Pixels(const QImage& indexed, BitmapLayout layout) {
    QByteArray bytes;
    for (int row = 0; row < indexed.height(); ++row) {
        const int y = layout == BitmapLayout::ByteTopDown ? row : indexed.height() - 1 - row;
        bytes.append(Row(indexed, y, layout));
    }
    return bytes;
}
bool WriteBytes(const QByteArray& bytes, const QString& fileName, QString& error) {
    QFile file(fileName);
    // A write may get no further than QFile's buffer, so the flush brings out an error such as a
    // full disk while it can still be reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}
}  // namespace

bool IndexVgaColours(const QImage& picture, QImage& indexed, QString& error) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    indexed = QImage(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(VgaColourTable());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const std::optional<int> index = VgaIndexOf(source.pixel(x, y));
            // Stops with `indexed` only partly filled, so a caller must not use it after false.
            // The message gives the colour as eight hex digits, alpha first, such as ff123456.
            if (!index) {
                error = QStringLiteral("pixel %1,%2 is #%3, not a VGA colour")
                            .arg(x)
                            .arg(y)
                            .arg(source.pixel(x, y), 8, 16, QLatin1Char('0'));
                return false;
            }
            indexed.setPixel(x, y, static_cast<uint>(*index));
        }
    }
    return true;
}

bool WriteSixteenColourBitmap(const QImage& indexed, BitmapLayout layout, const QString& fileName,
                              QString& error) {
    // Row reads one byte a pixel, so `indexed` must be an 8-bit image. Its indices must follow
    // VgaColourTable, which is written in place of the image's own table.
    const auto pixelBytes =
        static_cast<std::uint32_t>(RowSize(indexed.width(), layout) * indexed.height());
    return WriteBytes(
        Headers(indexed.size(), BitsPerPixel(layout), pixelBytes,
                layout == BitmapLayout::ByteTopDown ? RowOrder::TopFirst : RowOrder::BottomFirst,
                VgaColourTable()) +
            Pixels(indexed, layout),
        fileName, error);
}

bool WriteTrueColourBitmap(const QImage& picture, const QString& fileName, QString& error) {
    // RGB32 holds 255 in its top byte, and on a little-endian machine its pixels already lie in
    // the file's byte order. At four bytes a pixel no row needs padding.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray pixels;
    pixels.reserve(opaque.width() * opaque.height() * 4);
    for (int y = 0; y < opaque.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(opaque.constScanLine(y)), opaque.width() * 4);
    }
    return WriteBytes(Headers(opaque.size(), 32, static_cast<std::uint32_t>(pixels.size()),
                              RowOrder::TopFirst, {}, kTrueColourAlignment) +
                          pixels,
                      fileName, error);
}

}  // namespace qm::art
