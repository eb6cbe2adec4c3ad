#include "resources/art/SmoothScaling.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

// A colour's three channels side by side in one word, each with room for the sum of the pixels
// under a new pixel weighted by their shares of it: a row is summed across with one
// multiplication a pixel instead of three.
using Packed = std::uint64_t;
constexpr int kLaneBits = 21;
constexpr Packed kLane = (Packed(1) << kLaneBits) - 1;
// The widest part whose sums across still fit their lanes: the shares of a new pixel add up to
// the part's width.
constexpr int kWidestPart = int(kLane / 255);

Packed Pack(QRgb colour) {
    return Packed(qRed(colour)) | Packed(qGreen(colour)) << kLaneBits |
           Packed(qBlue(colour)) << 2 * kLaneBits;
}

// The shares below are in units in which a picture pixel is `to` long and a new pixel `from`
// long, so that they are whole numbers: the shares of a new pixel add up to `from`.

// Across a row: for each new pixel, the picture's pixels under it and the share of each. Every new
// pixel has `count` of them, the ones beyond those really under it with no share, so that the
// sums run without a test.
struct Taps {
    int count = 0;
    std::vector<int> pixels;
    std::vector<std::uint32_t> shares;
};

Taps TapsAlong(int from, int to) {
    Taps taps;
    taps.count = (from + to - 1) / to + 1;
    taps.pixels.reserve(std::size_t(taps.count) * std::size_t(to));
    taps.shares.reserve(taps.pixels.capacity());
    for (int pixel = 0; pixel < to; ++pixel) {
        const std::int64_t begin = std::int64_t(pixel) * from;
        const std::int64_t end = begin + from;
        const int first = int(begin / to);
        for (int tap = first; tap < first + taps.count; ++tap) {
            const std::int64_t tapBegin = std::max(begin, std::int64_t(tap) * to);
            const std::int64_t tapEnd = std::min(end, std::int64_t(tap + 1) * to);
            taps.pixels.push_back(std::min(tap, from - 1));
            taps.shares.push_back(tapEnd > tapBegin ? std::uint32_t(tapEnd - tapBegin) : 0);
        }
    }
    return taps;
}

// Down the rows: how each of the picture's rows falls into the new rows, `share` into `first` and
// the `rest` into the one after it. A row never spans more than two new ones, since these are no
// smaller.
struct RowShare {
    int first = 0;
    float share = 0;
    float rest = 0;
};

std::vector<RowShare> RowSharesAlong(int from, int to) {
    std::vector<RowShare> rows(static_cast<std::size_t>(from));
    for (int row = 0; row < from; ++row) {
        const std::int64_t begin = std::int64_t(row) * to;
        const std::int64_t end = begin + to;
        const int first = int(begin / from);
        const std::int64_t share = std::min(end, std::int64_t(first + 1) * from) - begin;
        rows[std::size_t(row)] = {first, float(share), float(to - share)};
    }
    return rows;
}

// A row of a palette picture, and of a 32-bit one, as packed colours.
struct PaletteRow {
    const uchar* indices;
    const std::array<Packed, 256>* palette;
    Packed operator[](int x) const { return (*palette)[indices[x]]; }
};

struct ColourRow {
    const QRgb* colours;
    Packed operator[](int x) const { return Pack(colours[x]); }
};

// The channels of a row of new pixels, each channel's values one after another.
struct ChannelRows {
    explicit ChannelRows(int pixels) : width(pixels), values(3 * std::size_t(pixels)) {}

    float* red() { return values.data(); }
    float* green() { return values.data() + width; }
    float* blue() { return values.data() + 2 * std::size_t(width); }

    void AddWeighted(const ChannelRows& row, float weight) {
        for (std::size_t value = 0; value < values.size(); ++value) {
            values[value] += weight * row.values[value];
        }
    }

    int width;
    std::vector<float> values;
};

// One row of the part summed across into the new pixels, packed, with `kTaps` taps a new pixel, or
// as many as `columns` has when it is 0: the common count is spelt out for speed.
template <int kTaps, typename Row>
void SumAcross(const Row& row, const Taps& columns, std::vector<Packed>& sums) {
    const int count = kTaps == 0 ? columns.count : kTaps;
    const int* pixel = columns.pixels.data();
    const std::uint32_t* share = columns.shares.data();
    const auto width = sums.size();
    for (std::size_t x = 0; x < width; ++x, pixel += count, share += count) {
        Packed sum = 0;
        for (int tap = 0; tap < count; ++tap) sum += Packed(share[tap]) * row[pixel[tap]];
        sums[x] = sum;
    }
}

// Packed sums spread into their channels, apart from the summing so that it runs many at a time.
void Unpack(const std::vector<Packed>& sums, ChannelRows& channels) {
    float* red = channels.red();
    float* green = channels.green();
    float* blue = channels.blue();
    const auto width = std::size_t(channels.width);
    for (std::size_t x = 0; x < width; ++x) {
        red[x] = float(std::int32_t(sums[x] & kLane));
        green[x] = float(std::int32_t(sums[x] >> kLaneBits & kLane));
        blue[x] = float(std::int32_t(sums[x] >> 2 * kLaneBits));
    }
}

// The part made smaller, or kept as large, either way, into `place`. `rowAt(y)` gives the part's
// row y. Each row is summed across into the new pixels, then added into the one or two new rows
// that it falls into; a new row is written once no later row falls into it. The sums down are in
// floating point: off by far less than a channel level, and summed many at a time.
template <typename RowAt>
void AreaAverage(const RowAt& rowAt, QSize part, QImage& target, const QRect& place) {
    const Taps columns = TapsAlong(part.width(), place.width());
    const std::vector<RowShare> rows = RowSharesAlong(part.height(), place.height());
    const float perTotal = float(1.0 / (double(part.width()) * double(part.height())));
    std::vector<Packed> packed(std::size_t(place.width()));
    ChannelRows across(place.width());
    ChannelRows current(place.width());
    ChannelRows next(place.width());
    int written = 0;
    const auto writeRow = [&] {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(place.top() + written++));
        line += place.left();
        const float* red = current.red();
        const float* green = current.green();
        const float* blue = current.blue();
        // The width is read once: a store through `line` might, for all the compiler knows,
        // change `place`, and would keep the loop from running many pixels at a time.
        const int width = place.width();
        for (int x = 0; x < width; ++x) {
            const auto meanRed = std::uint32_t(std::int32_t(red[x] * perTotal + 0.5F));
            const auto meanGreen = std::uint32_t(std::int32_t(green[x] * perTotal + 0.5F));
            const auto meanBlue = std::uint32_t(std::int32_t(blue[x] * perTotal + 0.5F));
            line[x] = 0xFF000000U | meanRed << 16 | meanGreen << 8 | meanBlue;  // qRgb, opaque
        }
        std::swap(current, next);
        std::fill(next.values.begin(), next.values.end(), 0.0F);
    };
    for (int y = 0; y < part.height(); ++y) {
        if (columns.count == 3) {
            SumAcross<3>(rowAt(y), columns, packed);
        } else {
            SumAcross<0>(rowAt(y), columns, packed);
        }
        Unpack(packed, across);
        const RowShare& row = rows[std::size_t(y)];
        while (written < row.first) writeRow();
        current.AddWeighted(across, row.share);
        if (row.rest != 0) next.AddWeighted(across, row.rest);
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
    if (picture.format() == QImage::Format_Indexed8) {
        std::array<Packed, 256> palette{};
        const QList<QRgb> table = picture.colorTable();
        for (qsizetype index = 0; index < std::min<qsizetype>(table.size(), 256); ++index) {
            palette[std::size_t(index)] = Pack(table[index]);
        }
        const auto rowAt = [&](int y) {
            return PaletteRow{picture.constScanLine(part.top() + y) + part.left(), &palette};
        };
        AreaAverage(rowAt, part.size(), target, place);
        return;
    }
    const bool direct = picture.depth() == 32;
    const QImage colours =
        direct ? picture : picture.copy(part).convertToFormat(QImage::Format_RGB32);
    const QPoint origin = direct ? part.topLeft() : QPoint(0, 0);
    const auto rowAt = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(colours.constScanLine(origin.y() + y));
        return ColourRow{line + origin.x()};
    };
    AreaAverage(rowAt, part.size(), target, place);
}

QImage ScaledSmoothly(const QImage& picture, const QRect& part, QSize size) {
    if (size.isEmpty() || part.isEmpty() || !picture.rect().contains(part)) return {};
    QImage scaled(size, QImage::Format_RGB32);
    ScaleSmoothlyInto(scaled, scaled.rect(), picture, part);
    return scaled;
}

}  // namespace qm
