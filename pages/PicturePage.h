#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// Whether the page shows a picture, whether it is centred, and where the image file is.
class PicturePage final : public WizardPage {
public:
    PicturePage(Platform& platform, PictureAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnIncludePicture();
    void OnLocate();
    void OnNextPage();

    PictureAnswers& answers_;
};

}  // namespace qm
