#include "shell/qt/SmoothScaling.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

// A colour's three channels side by side in one word, each with room for the sum of a row's
// worth of channels weighted by their share of a pixel: a row's pixels are summed with two
// multiplications a pixel instead of six.
using Packed = std::uint64_t;
constexpr int kLaneBits = 21;
constexpr Packed kLane = (Packed(1) << kLaneBits) - 1;
// The widest part whose row sums still fit their lanes: shares along a row add up to its width.
constexpr int kWidestPart = int(kLane / 255);
// The fraction bits of the fixed-point reciprocal that a sum is divided by: enough to be off by no
// more than a channel level for any part a picture can have, few enough that no product overflows.
constexpr int kMeanShift = 40;

Packed Pack(QRgb colour) {
    return Packed(qRed(colour)) | Packed(qGreen(colour)) << kLaneBits |
           Packed(qBlue(colour)) << 2 * kLaneBits;
}

// How one of the picture's pixels along a side falls into the new pixels, in units in which a
// picture pixel is `to` long and a new pixel `from` long: `weight` into `first`, and the `rest`
// into the one after it. A pixel never spans more than two new ones, since these are no smaller.
struct Share {
    int first = 0;
    std::uint32_t weight = 0;
    std::uint32_t rest = 0;
};

std::vector<Share> Shares(int from, int to) {
    std::vector<Share> shares(from);
    for (int pixel = 0; pixel < from; ++pixel) {
        const std::int64_t begin = std::int64_t(pixel) * to;
        const std::int64_t end = begin + to;
        const int first = int(begin / from);
        const std::int64_t firstEnd = std::int64_t(first + 1) * from;
        const auto weight = std::uint32_t(std::min(end, firstEnd) - begin);
        shares[pixel] = {first, weight, std::uint32_t(to) - weight};
    }
    return shares;
}

// The sums of whole rows weighted, a channel each.
struct ChannelSums {
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;

    void Add(Packed row, std::uint64_t weight) {
        red += weight * (row & kLane);
        green += weight * (row >> kLaneBits & kLane);
        blue += weight * (row >> 2 * kLaneBits);
    }
};

// One row of the picture's part averaged along itself into the new pixels, packed.
class RowAverager {
public:
    RowAverager(const QImage& picture, const QRect& part, int width)
        : picture_(picture), part_(part), columns_(Shares(part.width(), width)) {
        if (picture.format() == QImage::Format_Indexed8) {
            const QList<QRgb> table = picture.colorTable();
            for (qsizetype index = 0; index < std::min<qsizetype>(table.size(), 256); ++index) {
                palette_[index] = Pack(table[index]);
            }
        } else if (picture.depth() != 32) {
            picture_ = picture.copy(part).convertToFormat(QImage::Format_RGB32);
            part_.moveTopLeft({0, 0});
        }
    }

    // `sums` has room for one more pixel, which takes the rest (nothing) of the last one.
    void Average(int row, std::vector<Packed>& sums) const {
        std::fill(sums.begin(), sums.end(), 0);
        const uchar* line = picture_.constScanLine(part_.top() + row);
        if (picture_.format() == QImage::Format_Indexed8) {
            const uchar* indices = line + part_.left();
            for (int x = 0; x < part_.width(); ++x) Add(sums, x, palette_[indices[x]]);
        } else {
            const QRgb* colours = reinterpret_cast<const QRgb*>(line) + part_.left();
            for (int x = 0; x < part_.width(); ++x) Add(sums, x, Pack(colours[x]));
        }
    }

private:
    void Add(std::vector<Packed>& sums, int x, Packed colour) const {
        const Share& share = columns_[x];
        sums[share.first] += share.weight * colour;
        sums[share.first + 1] += share.rest * colour;
    }

    QImage picture_;
    QRect part_;
    std::vector<Share> columns_;
    std::array<Packed, 256> palette_{};
};

// The part made smaller, or kept as large, either way, into `place`.
void AreaAverage(const QImage& picture, const QRect& part, QImage& target, const QRect& place) {
    const RowAverager averager(picture, part, place.width());
    const std::vector<Share> rows = Shares(part.height(), place.height());
    // A sum's mean, as a multiplication and a shift instead of a division.
    const std::uint64_t total = std::uint64_t(part.width()) * std::uint64_t(part.height());
    const std::uint64_t perTotal = ((std::uint64_t(1) << kMeanShift) + total - 1) / total;
    const auto mean = [&](std::uint64_t sum) {
        return int((sum + total / 2) * perTotal >> kMeanShift);
    };

    // The picture's rows one at a time: each is averaged along itself, then added into the one
    // or two new rows that it falls into. A new row is written once no later row falls into it.
    std::vector<Packed> row(place.width() + 1);
    std::vector<ChannelSums> current(place.width());
    std::vector<ChannelSums> next(place.width());
    int written = 0;
    const auto writeRow = [&] {
        auto* line =
            reinterpret_cast<QRgb*>(target.scanLine(place.top() + written++)) + place.left();
        for (int x = 0; x < place.width(); ++x) {
            line[x] = qRgb(mean(current[x].red), mean(current[x].green), mean(current[x].blue));
        }
        current.swap(next);
        std::fill(next.begin(), next.end(), ChannelSums{});
    };
    for (int y = 0; y < part.height(); ++y) {
        averager.Average(y, row);
        while (written < rows[y].first) writeRow();
        for (int x = 0; x < place.width(); ++x) {
            current[x].Add(row[x], rows[y].weight);
            if (rows[y].rest != 0) next[x].Add(row[x], rows[y].rest);
        }
    }
    while (written < place.height()) writeRow();
}

}  // namespace

void ScaleSmoothlyInto(QImage& target, const QRect& place, const QImage& picture,
                       const QRect& part) {
    if (place.isEmpty() || part.isEmpty() || !picture.rect().contains(part) ||
        !target.rect().contains(place) || target.depth() != 32) {
        return;
    }
    if (place.width() > part.width() || place.height() > part.height() ||
        part.width() > kWidestPart) {
        QPainter(&target).drawImage(place.topLeft(),
                                    picture.copy(part).scaled(place.size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
        return;
    }
    AreaAverage(picture, part, target, place);
}

QImage ScaledSmoothly(const QImage& picture, const QRect& part, QSize size) {
    if (size.isEmpty() || part.isEmpty() || !picture.rect().contains(part)) return {};
    QImage scaled(size, QImage::Format_RGB32);
    ScaleSmoothlyInto(scaled, scaled.rect(), picture, part);
    return scaled;
}

}  // namespace qm
