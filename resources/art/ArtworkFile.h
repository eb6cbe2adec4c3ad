#pragma once

#include <QImage>
#include <QString>

namespace qm {

// Reads one of the program's own picture files (BMP or PNG, by its suffix) with the decoder
// built into Qt. Reading by name alone would first load every image-format plugin on the
// system to ask whether one of them reads the format: a cost that the program's start paid.
// A file named "NAME@2x.bmp" gets the device pixel ratio 2, as Qt gives it. An embedded bitmap of
// a byte a pixel, top row first, is not read at all: the image is made on its bytes where they
// lie in the program; one of 32 bits a pixel, top row first, is copied as it is unpacked. A null
// image when there is no such file.
QImage ReadArtworkFile(const QString& path);

}  // namespace qm
