#include "shell/qt/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace qm {

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    SetWholeText(text);
}

void ElidingLabel::SetWholeText(const QString& text) {
    setText(text);
    OfferWholeText();
}

QString ElidingLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    OfferWholeText();
}

void ElidingLabel::OfferWholeText() {
    const QString whole = ShownText() == text() ? QString() : text();
    setToolTip(whole);
    setAccessibleDescription(whole);
}

}  // namespace qm
