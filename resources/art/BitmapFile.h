#pragma once

#include <QImage>
#include <QString>

namespace qm::art {

// Turns a picture painted in the sixteen VGA colours into an indexed image whose colour table is
// the VGA palette. Fails, naming the first stray pixel in `error`, if any pixel is another colour.
bool IndexVgaColours(const QImage& picture, QImage& indexed, QString& error);

// Writes a 16-colour (4 bits a pixel) Windows bitmap, the kind Windows 3.1 resources hold.
bool WriteSixteenColourBitmap(const QImage& indexed, const QString& fileName, QString& error);

}  // namespace qm::art
