#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace qm {

// The program's pictures, embedded under ":/art/": the panel pictures and arrow buttons as
// NAME.bmp with a double-size twin NAME@2x.bmp, and scaled to the sizes their buttons usually
// get as NAME-WIDTHxHEIGHT.bmp; the mail icons as ICONnnn.png (and @2x), and the
// program's icon as quillmaker-SIZE.png.

// The picture `name` (for instance "WELCOMEU") for a screen with the given device pixel ratio:
// the double-size twin on screens of 1.5 and more, marked with its ratio so that it paints at the
// picture's own size. It is as the file holds it (a BMP with a palette stays one), so that only
// the part of it that is used is ever converted. A null image when there is no such picture.
QImage LoadArtwork(const QString& name, qreal devicePixelRatio);

// The picture `name` of a picture button ("INTROU") as PanelImage draws it at `size` device
// pixels, scaled in advance when the program was built; a null image when it was not scaled to
// that size.
QImage LoadPrescaledArtwork(const QString& name, QSize size);

// The program's icon in every size it is drawn at.
QIcon ApplicationIcon();

}  // namespace qm
