// The BODY tag, which carries the background chosen on the background page. Colour cycling
// relies on browsers repainting the background at every BODY tag that has a colour: a run of
// tags whose colours change step by step, each closed at once, then the tag that stays.

#include "writer/HomepageWriter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace qm {

namespace {

constexpr unsigned kCyclingSteps = 128;

// A BODY tag with a background colour, written into a buffer of its own rather than a string:
// colour cycling writes a hundred of them.
class ColorTag {
public:
    ColorTag(unsigned red, unsigned green, unsigned blue)
        : length_(std::snprintf(tag_, sizeof tag_, "<BODY BGCOLOR=\"#%02x%02x%02x\">", red, green,
                                blue)) {}
    operator std::string_view() const { return {tag_, static_cast<std::size_t>(length_)}; }

private:
    char tag_[64];
    int length_;
};

}  // namespace

void HomepageWriter::WriteBodyTag() {
    const BackgroundAnswers& background = answers_.background;
    switch (background.backgroundMode) {
        case BackgroundMode::Default:
            WriteLine("<BODY>", LineEnd::CrLf);
            break;
        case BackgroundMode::ColorCycling:
            WriteColorCycling();
            break;
        case BackgroundMode::RgbColor:
            WriteLine(ColorTag(background.red, background.green, background.blue), LineEnd::CrLf);
            break;
        case BackgroundMode::Image:
            WriteLine({"<BODY BACKGROUND=\"", background.backgroundImage, "\">"}, LineEnd::CrLf);
            break;
        case BackgroundMode::None:
        default:
            // No background chosen: the page has no BODY tag of its own.
            break;
    }
}

void HomepageWriter::WriteColorCycling() {
    for (unsigned step = 0; step < kCyclingSteps; ++step) {
        const unsigned redAndBlue = std::min(256 - step, 255u);
        WriteLine(ColorTag(redAndBlue, 128 + step, redAndBlue), LineEnd::CrLf);
        WriteLine("</BODY>", LineEnd::CrLf);
    }
    WriteLine(ColorTag(255, 255, 255), LineEnd::CrLf);
}

}  // namespace qm
