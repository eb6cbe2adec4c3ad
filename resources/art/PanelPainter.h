#pragma once

#include <QImage>
#include <QSize>

namespace qm {

// A picture with an edge `edge` pixels deep round it: a panel sunk into the dialog's face, an
// arrow button raised from it.
struct FramedPicture {
    QImage image;
    int edge = 0;
};

// A framed picture as its picture button shows it at `size` device pixels, whatever size the
// dialog font gives the button. The edge is drawn round the whole button; inside it the picture
// is scaled smoothly to fit, its aspect kept, and centred; what it leaves free is its own
// ground, carried on from the picture's sides row by row (or column by column), so that the
// button is all picture: no bands of another colour.
QImage PanelImage(const FramedPicture& picture, QSize size);

// A picture button's artwork as loaded, its device pixel ratio marking a sharper twin, in its
// own pixels, one for one, with the edge that every such picture has: two pixels deep at the
// picture's own size, so four in a double-size twin. The program's buttons and the pictures
// scaled in advance for them are framed alike by this.
FramedPicture FramedArtwork(QImage picture);

}  // namespace qm
