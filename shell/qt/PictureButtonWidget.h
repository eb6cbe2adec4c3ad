#pragma once

#include "resources/art/PanelPainter.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace qm {

// A button that shows pictures instead of a face: the picture named by its picture name with
// "U" normally and with "D", when there is one, while pressed. The picture fills the button's
// place (see PanelPainter.h), drawn from the pictures' high-resolution versions at any scale, or
// at the sizes that buttons usually get, as scaled when the program was built.
class PictureButtonWidget final : public QPushButton {
    Q_OBJECT
    // The name of its pictures without the suffix, as the template gives it ("INTRO").
    Q_PROPERTY(QString pictureName READ pictureName WRITE setPictureName)

public:
    explicit PictureButtonWidget(QWidget* parent);

    const QString& pictureName() const { return pictureName_; }
    void setPictureName(const QString& name) { pictureName_ = name; }

    // Loads the pictures that the picture name names; a missing picture leaves the button blank.
    void LoadPictures();

    // The picture that the button shows now, as it is drawn at its size on this screen.
    QImage ShownPicture() const;

    // A picture of the button, loaded, and the name it was loaded by.
    struct Picture {
        QString name;
        FramedPicture framed;
    };

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& ShownPixmap() const;

    QString pictureName_;
    Picture normal_;
    Picture pressed_;
    // The shown picture at the size it was last drawn.
    mutable QPixmap shown_;
    mutable const Picture* shownFrom_ = nullptr;
};

}  // namespace qm
