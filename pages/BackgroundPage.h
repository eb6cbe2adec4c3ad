#pragma once

#include "pages/BackgroundMode.h"
#include "pages/WizardPage.h"

#include <cstdint>
#include <string>

namespace qm {

// The background: the browser's default, colour cycling, one RGB colour or a tiled image. Every
// showing starts from the default background and white; the image name is kept.
class BackgroundPage final : public WizardPage {
public:
    explicit BackgroundPage(Platform& platform);

    std::uint16_t green = 0;            // edit 1033
    std::uint16_t blue = 0;             // edit 1034
    std::uint16_t red = 0;              // edit 1031
    std::int16_t backgroundMode = -1;   // radio group from 1036, a BackgroundMode
    std::string backgroundImage;        // edit 1008
    std::string placedBackgroundImage;  // full path of the image beside the page

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnLocate();
    void OnSelectColor();
    void OnNextPage();
};

}  // namespace qm
