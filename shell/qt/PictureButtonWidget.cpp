#include "shell/qt/PictureButtonWidget.h"

#include "resources/art/ArtworkLoader.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qm {

PictureButtonWidget::PictureButtonWidget(QWidget* parent) : QPushButton(parent) { setFlat(true); }

void PictureButtonWidget::LoadPictures(const QString& name) {
    normal_ = LoadArtwork(name + QLatin1Char('U'), devicePixelRatioF());
    pressed_ = LoadArtwork(name + QLatin1Char('D'), devicePixelRatioF());
    if (!normal_.isNull()) resize(normal_.deviceIndependentSize().toSize());
}

QSize PictureButtonWidget::sizeHint() const {
    return normal_.isNull() ? QPushButton::sizeHint() : normal_.deviceIndependentSize().toSize();
}

void PictureButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = isDown() && !pressed_.isNull() ? pressed_ : normal_;
    if (!picture.isNull()) painter.drawPixmap(rect(), picture);
    if (hasFocus()) {
        // Keyboard users see where they are, even on a button that is all picture.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace qm
