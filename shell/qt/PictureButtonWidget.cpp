#include "shell/qt/PictureButtonWidget.h"

#include "resources/art/ArtworkLoader.h"
#include "shell/qt/PanelPainter.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qm {

namespace {
// The pictures are always drawn from their double-size versions, which scale down smoothly.
constexpr qreal kSharpestPictures = 2;
// Every picture of a picture button has an edge this deep round it, at its own size.
constexpr int kPictureEdge = 2;

// The picture in its own pixels, one for one, whatever screen it was meant for.
FramedPicture LoadPicture(const QString& name) {
    QImage picture = LoadArtwork(name, kSharpestPictures);
    const int edge = qRound(kPictureEdge * picture.devicePixelRatio());
    picture.setDevicePixelRatio(1);
    return FramedPicture{picture, edge};
}
}  // namespace

PictureButtonWidget::PictureButtonWidget(QWidget* parent) : QPushButton(parent) { setFlat(true); }

void PictureButtonWidget::LoadPictures() {
    normal_ = LoadPicture(pictureName_ + QLatin1Char('U'));
    pressed_ = LoadPicture(pictureName_ + QLatin1Char('D'));
    shownFrom_ = nullptr;
    update();
}

const QPixmap& PictureButtonWidget::ShownPixmap() const {
    const FramedPicture& picture = isDown() && !pressed_.image.isNull() ? pressed_ : normal_;
    const qreal ratio = devicePixelRatioF();
    if (shownFrom_ != &picture || shown_.size() != size() * ratio) {
        shown_ = picture.image.isNull() ? QPixmap()
                                        : QPixmap::fromImage(PanelImage(picture, size() * ratio));
        shown_.setDevicePixelRatio(ratio);
        shownFrom_ = &picture;
    }
    return shown_;
}

QImage PictureButtonWidget::ShownPicture() const { return ShownPixmap().toImage(); }

void PictureButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = ShownPixmap();
    if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
    if (hasFocus()) {
        // Keyboard users see where they are, even on a button that is all picture.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace qm
