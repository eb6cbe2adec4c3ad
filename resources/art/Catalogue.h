#pragma once

#include <QSize>
#include <QString>

#include <vector>

#include "resources/art/Canvas.h"

namespace qm::art {

enum class Storage { SixteenColourBitmap, Png };
enum class Twin { DoubleSize, None };

// One picture of the program: the name it is loaded by, its size in pixels, how it is stored,
// whether a double-size twin is drawn for screens at 200 per cent, and the code that draws it.
struct Artwork {
    QString name;
    QSize size;
    Ground ground;
    Storage storage;
    Twin twin;
    void (*draw)(Canvas& canvas);
};

// Every picture the program shows, in the order its pages show them.
const std::vector<Artwork>& Catalogue();

// The file an artwork is written to: NAME.bmp, or for its twin NAME@2x.bmp; NAME.png ...
QString FileNameOf(const Artwork& artwork, Twin twin);

}  // namespace qm::art
