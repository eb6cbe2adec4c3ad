#include "wizard/HomepageWizard.h"

#include "pages/BackgroundPage.h"
#include "pages/BulletsPage.h"
#include "pages/EmailPage.h"
#include "pages/IntroPage.h"
#include "pages/LinksPage.h"
#include "pages/ParagraphPage.h"
#include "pages/PicturePage.h"
#include "pages/TitlePage.h"
#include "pages/WelcomePage.h"
#include "wizard/CompletePage.h"
#include "wizard/Navigation.h"
#include "wizard/SummaryDialog.h"
#include "writer/HomepageWriter.h"
#include "writer/ImagePlacement.h"

#include <cassert>

namespace qm {

namespace {
constexpr std::string_view kNotIncluded = "not included";
}  // namespace

HomepageWizard::HomepageWizard(Platform& platform)
    : platform_(platform),
      welcome_(std::make_unique<WelcomePage>(platform)),
      intro_(std::make_unique<IntroPage>(platform)),
      title_(std::make_unique<TitlePage>(platform)),
      picture_(std::make_unique<PicturePage>(platform)),
      paragraph_(std::make_unique<ParagraphPage>(platform)),
      links_(std::make_unique<LinksPage>(platform)),
      complete_(std::make_unique<CompletePage>(platform)),
      email_(std::make_unique<EmailPage>(platform)),
      bullets_(std::make_unique<BulletsPage>(platform)),
      background_(std::make_unique<BackgroundPage>(platform)) {}

HomepageWizard::~HomepageWizard() {
    // Members would go in reverse order; the pages go in member order, then the output file.
    welcome_.reset();
    intro_.reset();
    title_.reset();
    picture_.reset();
    paragraph_.reset();
    links_.reset();
    complete_.reset();
    email_.reset();
    bullets_.reset();
    background_.reset();
}

HomepageAnswers HomepageWizard::answers() const {
    return {*title_,   *background_, *picture_, *paragraph_,
            *bullets_, *links_,      *email_,   complete_->outputFile};
}

void HomepageWizard::Run() {
    SummaryDialog summary(platform_);
    WizardStep step = WizardStep::Welcome;
    while (step != WizardStep::End) {
        if (step == WizardStep::Completion) {
            step = Complete(summary);
        } else {
            step = NextStep(step, PageAt(step).DoModal());
        }
    }
}

WizardStep HomepageWizard::Complete(SummaryDialog& summary) {
    const ImageAnswers asGiven(*picture_, *background_);
    PlacePicture(*picture_, complete_->outputFile, platform_);
    PlaceBackgroundImage(*background_, complete_->outputFile, platform_);
    if (WriteHomepage(answers(), output_, platform_) != 0) {
        asGiven.Restore(*picture_, *background_);
        return WizardStep::Complete;
    }
    pageWritten_ = true;

    summary.pictureLocation =
        picture_->includePicture != 0 ? picture_->placedPicturePath : std::string(kNotIncluded);
    summary.backgroundLocation = background_->backgroundMode == BackgroundMode::Image
                                     ? background_->placedBackgroundImage
                                     : std::string(kNotIncluded);
    summary.htmlLocation = complete_->outputFile;
    summary.DoModal();
    return WizardStep::End;
}

Dialog& HomepageWizard::PageAt(WizardStep step) const {
    switch (step) {
        case WizardStep::Welcome:
            return *welcome_;
        case WizardStep::Intro:
            return *intro_;
        case WizardStep::Title:
            return *title_;
        case WizardStep::Background:
            return *background_;
        case WizardStep::Picture:
            return *picture_;
        case WizardStep::Paragraph:
            return *paragraph_;
        case WizardStep::Bullets:
            return *bullets_;
        case WizardStep::Links:
            return *links_;
        case WizardStep::Email:
            return *email_;
        case WizardStep::Complete:
            return *complete_;
        case WizardStep::Completion:
        case WizardStep::End:
            break;
    }
    assert(false && "not a page");
    return *welcome_;
}

}  // namespace qm
