#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qm {

// The program's pictures, embedded under ":/art/": the panel pictures and arrow buttons as
// NAME.bmp with a double-size twin NAME@2x.bmp, the mail icons as ICONnnn.png (and @2x), and the
// program's icon as quillmaker-SIZE.png.

// The picture `name` (for instance "WELCOMEU") for a screen with the given device pixel ratio:
// the double-size twin on screens of 1.5 and more, marked with its ratio so that it paints at the
// picture's own size. A null pixmap when there is no such picture.
QPixmap LoadArtwork(const QString& name, qreal devicePixelRatio);

// The program's icon in every size it is drawn at.
QIcon ApplicationIcon();

}  // namespace qm
