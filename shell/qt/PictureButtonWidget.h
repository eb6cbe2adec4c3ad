#pragma once

#include <QPixmap>
#include <QPushButton>

namespace qm {

// A button that shows pictures instead of a face: the picture named by its text with "U"
// normally and with "D", when there is one, while pressed. Sized to its picture.
class PictureButtonWidget final : public QPushButton {
    Q_OBJECT

public:
    explicit PictureButtonWidget(QWidget* parent);

    // Loads the pictures that `name` names; a missing picture leaves the button blank.
    void LoadPictures(const QString& name);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_;
    QPixmap pressed_;
};

}  // namespace qm
