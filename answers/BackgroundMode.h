#pragma once

#include <cstdint>

namespace qm {

// The background chosen on the background page: the index of its radio button in template
// order, held in 16 bits as the radio group's exchange takes it. None stands for no button
// checked, which only the answers' first value is: every showing of the page chooses Default.
enum class BackgroundMode : std::int16_t {
    None = -1,
    Default = 0,
    ColorCycling = 1,
    RgbColor = 2,
    Image = 3,
};

}  // namespace qm
