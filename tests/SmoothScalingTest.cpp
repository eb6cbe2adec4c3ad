// Scaling a part of a picture smoothly gives what Qt's own smooth scaling gives, give or take the
// rounding of a channel, for palette and 32-bit pictures, smaller, as large and larger.

#include "resources/art/SmoothScaling.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace qm {
namespace {

// A picture of `colours` colours in random blocks and lines, so that no two neighbours are
// sure to agree: a scaling that weights a pixel wrongly shows it.
QImage BusyPicture(QSize size, QImage::Format format) {
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(quint32(size.width() * 7919 + size.height()));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixel(x, y,
                             qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        }
    }
    if (format != QImage::Format_Indexed8) return picture.convertToFormat(format);
    QList<QRgb> palette;
    for (int index = 0; index < 16; ++index) {
        palette.append(qRgb(index * 17, 255 - index * 13, (index * 91) % 256));
    }
    return picture.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)),
                                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

struct ScaleCase {
    const char* name;
    QImage::Format format;
    QSize pictureSize;
    QRect part;
    QSize size;
};

TEST(SmoothScaling, GivesWhatQtsSmoothScalingGives) {
    const ScaleCase cases[] = {
        {"palette, a double-size picture to a panel",
         QImage::Format_Indexed8,
         {720, 600},
         {4, 4, 712, 592},
         {362, 301}},
        {"palette, by an odd ratio", QImage::Format_Indexed8, {97, 61}, {3, 2, 90, 55}, {37, 29}},
        {"32-bit, narrower only", QImage::Format_RGB32, {64, 48}, {0, 0, 64, 48}, {21, 48}},
        {"32-bit, to one column", QImage::Format_RGB32, {4, 80}, {0, 0, 4, 80}, {1, 80}},
        {"24-bit, to one pixel", QImage::Format_RGB888, {9, 7}, {0, 0, 9, 7}, {1, 1}},
        {"palette, larger", QImage::Format_Indexed8, {30, 20}, {0, 0, 30, 20}, {61, 41}},
    };
    for (const ScaleCase& scale : cases) {
        SCOPED_TRACE(scale.name);
        const QImage picture = BusyPicture(scale.pictureSize, scale.format);
        const QImage scaled = ScaledSmoothly(picture, scale.part, scale.size);
        ASSERT_EQ(scaled.size(), scale.size);
        EXPECT_EQ(scaled.format(), QImage::Format_RGB32);
        const QImage byQt =
            picture.copy(scale.part)
                .convertToFormat(QImage::Format_RGB32)
                .scaled(scale.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(LargestDifference(scaled, byQt), 1);
    }
}

TEST(SmoothScaling, KeepsAPartOfItsOwnSizeAsItIs) {
    const QImage picture = BusyPicture({50, 40}, QImage::Format_Indexed8);
    const QRect part(5, 6, 30, 20);
    EXPECT_EQ(ScaledSmoothly(picture, part, part.size()),
              picture.copy(part).convertToFormat(QImage::Format_RGB32));
}

TEST(SmoothScaling, GivesNothingForAPartOutsideThePictureOrNoSize) {
    const QImage picture = BusyPicture({20, 10}, QImage::Format_Indexed8);
    EXPECT_TRUE(ScaledSmoothly(picture, {15, 0, 10, 10}, {5, 5}).isNull());
    EXPECT_TRUE(ScaledSmoothly(picture, {0, 0, 20, 10}, {0, 5}).isNull());
    EXPECT_TRUE(ScaledSmoothly(QImage(), {0, 0, 1, 1}, {1, 1}).isNull());
}

}  // namespace
}  // namespace qm
