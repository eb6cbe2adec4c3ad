// A framed picture in a place of another shape: the edge round the whole place, the picture
// centred inside it at its own aspect, and its own ground, not some other colour, beside it;
// made smaller, its fine lines averaged.

#include "resources/art/PanelPainter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

const QColor kEdge(0xFF, 0x00, 0x00);
const QColor kGround(0x00, 0x80, 0x00);
const QColor kFigure(0x00, 0x00, 0xFF);

// 40 by 80 pixels: a two-pixel red edge, green ground, a blue square in the middle.
FramedPicture TestPicture() {
    QImage image(40, 80, QImage::Format_RGB32);
    image.fill(kEdge);
    QPainter painter(&image);
    painter.fillRect(2, 2, 36, 76, kGround);
    painter.fillRect(16, 36, 8, 8, kFigure);
    return FramedPicture{image, 2};
}

// Where the blue square lies in a panel, as the first and last row and column that show it.
QRect FigureIn(const QImage& panel) {
    QRect found;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            if (panel.pixelColor(x, y) == kFigure) found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

struct PlaceCase {
    const char* name;
    QSize size;
};

TEST(PanelPainter, FillsAnyPlaceWithThePictureCentredAtItsAspect) {
    const PlaceCase places[] = {
        {"as drawn", {40, 80}},
        {"wider", {80, 80}},
        {"taller", {40, 120}},
        {"twice the size and wider", {100, 160}},
    };
    for (const PlaceCase& place : places) {
        const QImage panel = PanelImage(TestPicture(), place.size);
        ASSERT_EQ(panel.size(), place.size) << place.name;
        const QRect figure = FigureIn(panel);
        ASSERT_FALSE(figure.isNull()) << place.name;
        // Centred, and square as it was drawn (give or take the smoothing at its sides).
        EXPECT_NEAR(figure.center().x(), (place.size.width() - 1) / 2.0, 1.0) << place.name;
        EXPECT_NEAR(figure.center().y(), (place.size.height() - 1) / 2.0, 1.0) << place.name;
        EXPECT_NEAR(figure.width(), figure.height(), 1) << place.name;
        // The edge runs round the whole place, and beside the picture is its ground.
        const int middle = place.size.height() / 2;
        EXPECT_EQ(panel.pixelColor(0, middle), kEdge) << place.name;
        EXPECT_EQ(panel.pixelColor(place.size.width() - 1, middle), kEdge) << place.name;
        EXPECT_EQ(panel.pixelColor(place.size.width() / 2, 0), kEdge) << place.name;
        EXPECT_EQ(panel.pixelColor(place.size.width() / 2, place.size.height() - 1), kEdge)
            << place.name;
        const int inside = std::max(3, place.size.width() / 20);
        EXPECT_EQ(panel.pixelColor(inside, 8), kGround) << place.name;
        EXPECT_EQ(panel.pixelColor(place.size.width() - 1 - inside, place.size.height() - 9),
                  kGround)
            << place.name;
    }
}

// The program's pictures hold a palette, and some have lines a pixel wide: made smaller, such a
// picture shows them blended into the grey that they make together, not as stripes that come
// and go where the scaling happens to sample them.
TEST(PanelPainter, AFinelyStripedPalettePictureMadeSmallerIsAveragedToAnEvenGrey) {
    QImage image(40, 80, QImage::Format_Indexed8);
    image.setColorTable({kEdge.rgb(), qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    for (int y = 2; y < 78; ++y) {
        for (int x = 2; x < 38; ++x) image.setPixel(x, y, x % 2 == 0 ? 1 : 2);
    }
    const QImage panel = PanelImage(FramedPicture{image, 2}, {28, 56});
    // Inside the picture, away from its sides: each new pixel lies over one or two stripes of
    // each colour, so none is near black or white.
    int darkest = 255;
    int lightest = 0;
    for (int y = 8; y < 48; ++y) {
        for (int x = 6; x < 22; ++x) {
            const QColor shown = panel.pixelColor(x, y);
            ASSERT_TRUE(shown.red() == shown.green() && shown.green() == shown.blue())
                << x << "," << y << " is not grey";
            darkest = std::min(darkest, shown.red());
            lightest = std::max(lightest, shown.red());
        }
    }
    EXPECT_GE(darkest, 72);
    EXPECT_LE(lightest, 184);
}

}  // namespace
}  // namespace qm
