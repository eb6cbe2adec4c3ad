#include "shell/qt/PictureButtonWidget.h"

#include "resources/art/ArtworkLoader.h"
#include "resources/art/PanelPainter.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qm {

namespace {
// The pictures are always drawn from their double-size versions, which scale down smoothly.
constexpr qreal kSharpestPictures = 2;

PictureButtonWidget::Picture LoadPicture(const QString& name) {
    return {name, FramedArtwork(LoadArtwork(name, kSharpestPictures))};
}

// The picture at `size`: scaled when the program was built where it was for this size.
QImage PictureAt(const PictureButtonWidget::Picture& picture, QSize size) {
    QImage prescaled = LoadPrescaledArtwork(picture.name, size);
    return prescaled.isNull() ? PanelImage(picture.framed, size) : prescaled;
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
    const Picture& picture = isDown() && !pressed_.framed.image.isNull() ? pressed_ : normal_;
    const qreal ratio = devicePixelRatioF();
    if (shownFrom_ != &picture || shown_.size() != size() * ratio) {
        shown_ = picture.framed.image.isNull()
                     ? QPixmap()
                     : QPixmap::fromImage(PictureAt(picture, size() * ratio));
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
