#pragma once

#include "answers/HomepageAnswers.h"
#include "shell/File.h"
#include "shell/Platform.h"

#include <memory>

namespace qm {

class WelcomePage;
class IntroPage;
class TitlePage;
class PicturePage;
class ParagraphPage;
class LinksPage;
class CompletePage;
class EmailPage;
class BulletsPage;
class BackgroundPage;
class Dialog;
class SummaryDialog;
enum class WizardStep;

// The one object of a run: the output file, the answers and the ten pages, each page bound to
// its own answers. The driver runs it; the writer reads the answers, and nothing of the pages.
class HomepageWizard {
public:
    explicit HomepageWizard(Platform& platform);
    // Destroys the pages in member order, then the answers, then closes the output file if it is
    // still open.
    ~HomepageWizard();
    HomepageWizard(const HomepageWizard&) = delete;
    HomepageWizard& operator=(const HomepageWizard&) = delete;

    // Shows the pages in order, moving back and forth by their result codes; after Done, places
    // the images, writes the homepage and shows the summary.
    void Run();

    // Whether the run has written its page.
    bool pageWritten() const { return pageWritten_; }
    // Every answer of the run: each page is bound to its own part, the writer reads the whole.
    HomepageAnswers& answers() { return answers_; }
    const HomepageAnswers& answers() const { return answers_; }

private:
    // Places the images, writes the page and shows the summary. When writing failed, the image
    // answers are put back as the user gave them and the completion page comes back.
    WizardStep Complete(SummaryDialog& summary);
    Dialog& PageAt(WizardStep step) const;

    Platform& platform_;
    File output_;
    bool pageWritten_ = false;
    // Made before the pages, which hold references into it, and gone after them.
    HomepageAnswers answers_;
    std::unique_ptr<WelcomePage> welcome_;
    std::unique_ptr<IntroPage> intro_;
    std::unique_ptr<TitlePage> title_;
    std::unique_ptr<PicturePage> picture_;
    std::unique_ptr<ParagraphPage> paragraph_;
    std::unique_ptr<LinksPage> links_;
    std::unique_ptr<CompletePage> complete_;
    std::unique_ptr<EmailPage> email_;
    std::unique_ptr<BulletsPage> bullets_;
    std::unique_ptr<BackgroundPage> background_;
};

}  // namespace qm
