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

namespace qm {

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

}  // namespace qm
