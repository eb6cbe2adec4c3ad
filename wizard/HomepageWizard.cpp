/*
 * Drives the wizard as a loop over steps: a page runs as a modal dialog, its result code picks the
 * next step, and the completion step turns the collected answers into the homepage. The pages are
 * bound to their parts of `answers_` by reference, so what they gather stays there while the user
 * moves back and forth. A failed write leads back to the page that asks for the output file; a
 * successful one ends the loop after the summary.
 */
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
#include <string>

namespace qm {

namespace {
constexpr std::string_view kNotIncluded = "not included";
}  // namespace

HomepageWizard::HomepageWizard(Platform& platform)
    : platform_(platform),
      welcome_(std::make_unique<WelcomePage>(platform)),
      intro_(std::make_unique<IntroPage>(platform)),
      title_(std::make_unique<TitlePage>(platform, answers_.title)),
      picture_(std::make_unique<PicturePage>(platform, answers_.picture)),
      paragraph_(std::make_unique<ParagraphPage>(platform, answers_.paragraph)),
      links_(std::make_unique<LinksPage>(platform, answers_.links)),
      complete_(std::make_unique<CompletePage>(platform, answers_.complete)),
      email_(std::make_unique<EmailPage>(platform, answers_.email)),
      bullets_(std::make_unique<BulletsPage>(platform, answers_.bullets)),
      background_(std::make_unique<BackgroundPage>(platform, answers_.background)) {}

// Defined here, where the page types are complete: the header only declares them, and unique_ptr
// needs the full type to delete a page.
HomepageWizard::~HomepageWizard() {
    // Members would go in reverse order; the pages go in member order, then the answers that
    // they are bound to, then the output file.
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

void HomepageWizard::Run() {
    SummaryDialog summary(platform_);
    WizardStep step = WizardStep::Welcome;
    while (step != WizardStep::End) {
        // Done on the Complete page leads to Completion, which has no page of its own and so must
        // not reach PageAt.
        if (step == WizardStep::Completion) {
            step = Complete(summary);
        } else {
            step = NextStep(step, PageAt(step).DoModal());
        }
    }
}

WizardStep HomepageWizard::Complete(SummaryDialog& summary) {
    // The image answers as the user gave them: placement changes them, and a page that could not
    // be written leaves them so that the next pass places afresh from the paths the user chose.
    const PictureAnswers pictureAsGiven = answers_.picture;
    const BackgroundAnswers backgroundAsGiven = answers_.background;
    const std::string& outputFile = answers_.complete.outputFile;
    // Both placements come before the write, because the writer puts the image paths from these
    // answers into its tags.
    PlacePicture(answers_.picture, outputFile, platform_);
    PlaceBackgroundImage(answers_.background, outputFile, platform_);
    if (!WriteHomepage(answers_, output_, platform_)) {
        // Only the image answers are put back; the output file name is not touched and is there
        // for the next try.
        answers_.picture = pictureAsGiven;
        answers_.background = backgroundAsGiven;
        // `pageWritten_` is still false here, so a cancel after a failed write reports no page.
        return WizardStep::Complete;
    }
    pageWritten_ = true;

    const PictureAnswers& picture = answers_.picture;
    const BackgroundAnswers& background = answers_.background;
    summary.pictureLocation =
        picture.includePicture ? picture.placedPicturePath : std::string(kNotIncluded);
    // Colour and default backgrounds have no file to locate, so only Image mode shows a path.
    summary.backgroundLocation = background.backgroundMode == BackgroundMode::Image
                                     ? background.placedBackgroundImage
                                     : std::string(kNotIncluded);
    summary.htmlLocation = outputFile;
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
    // Run stops at End and handles Completion itself, so getting here is a caller's mistake; with
    // asserts compiled out, the welcome page stands in.
    assert(false && "not a page");
    return *welcome_;
}

}  // namespace qm
