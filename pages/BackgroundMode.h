#pragma once

#include <cstdint>

namespace qm {

// The background chosen on the background page: the index of its radio button.
namespace BackgroundMode {
inline constexpr std::int16_t Default = 0;
inline constexpr std::int16_t ColorCycling = 1;
inline constexpr std::int16_t RgbColor = 2;
inline constexpr std::int16_t Image = 3;
}  // namespace BackgroundMode

}  // namespace qm
