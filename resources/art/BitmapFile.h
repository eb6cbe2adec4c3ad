#pragma once

#include <QImage>
#include <QString>

namespace qm::art {

// Turns a picture painted in the sixteen VGA colours into an indexed image whose colour table is
// the VGA palette. Fails, naming the first stray pixel in `error`, if any pixel is another colour.
bool IndexVgaColours(const QImage& picture, QImage& indexed, QString& error);

// How a 16-colour Windows bitmap lays out its pixels.
enum class BitmapLayout {
    // 4 bits a pixel, the bottom row first: the kind Windows 3.1 resources hold.
    FourBitsBottomUp,
    // A byte a pixel, the top row first: rows that an image can use where they lie, unconverted.
    ByteTopDown,
};

// Writes a 16-colour Windows bitmap, its colour table the VGA palette.
bool WriteSixteenColourBitmap(const QImage& indexed, BitmapLayout layout, const QString& fileName,
                              QString& error);

// Writes an uncompressed bitmap of 32 bits a pixel, the top row first: blue, green, red and an
// unused byte that is always 255, so that its rows are an opaque 32-bit image's as they stand.
bool WriteTrueColourBitmap(const QImage& picture, const QString& fileName, QString& error);

}  // namespace qm::art
