#pragma once

#include "pages/WizardPage.h"

#include <cstdint>
#include <string>

namespace qm {

// Whether the page shows a picture, whether it is centred, and where the image file is.
class PicturePage final : public WizardPage {
public:
    explicit PicturePage(Platform& platform);

    std::string picturePath;          // edit 1008
    std::int16_t includePicture = 0;  // check box 1007
    std::int16_t centerPicture = 0;   // check box 1003
    std::string placedPicturePath;    // full path of the picture beside the page

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnIncludePicture();
    void OnLocate();
    void OnNextPage();
};

}  // namespace qm
