#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace qm {

// The part `part` of an opaque picture scaled smoothly to `size`. Made smaller, each new pixel
// is the average of the picture's pixels under it, each weighted by how much of it lies under;
// made larger, the pixels are blended as Qt's smooth scaling does.
//
// Qt's smooth scaling down first makes a 32-bit copy of a palette picture, as large as the whole
// picture, and spreads a large picture over a pool of threads that it starts for it. For the
// double-size pictures that the program shows at its start, both cost more than the averaging
// does: this reads a palette picture as it is, in one pass over the part, on the calling thread.
QImage ScaledSmoothly(const QImage& picture, const QRect& part, QSize size);

// The same drawn into `place` of `target`, a 32-bit image, instead of into an image of its own.
// Nothing is drawn when the part or the place lies outside its image.
void ScaleSmoothlyInto(QImage& target, const QRect& place, const QImage& picture,
                       const QRect& part);

}  // namespace qm
