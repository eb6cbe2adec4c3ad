#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace qm::test {

// The relative luminance of a colour, as accessibility guidelines define it.
inline double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// The contrast ratio of two colours, from 1 to 21; text wants 4.5 on its background.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The least contrast that readable text has on its background.
inline constexpr double kReadableContrast = 4.5;

}  // namespace qm::test
