#pragma once

#include "answers/HomepageAnswers.h"
#include "pages/WizardPage.h"

namespace qm {

// The background: the browser's default, colour cycling, one RGB colour or a tiled image. Every
// showing starts from the default background and white; the image name is kept.
class BackgroundPage final : public WizardPage {
public:
    BackgroundPage(Platform& platform, BackgroundAnswers& answers);

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnLocate();
    void OnSelectColor();
    void OnNextPage();

    BackgroundAnswers& answers_;
};

}  // namespace qm
