#pragma once

#include <string>

namespace qm {

class TitlePage;
class BackgroundPage;
class PicturePage;
class ParagraphPage;
class BulletsPage;
class LinksPage;
class EmailPage;

// The answers a homepage is written from, read where the pages keep them, and the name of the
// file it goes into. The wizard that owns the pages makes it; the writer changes nothing of it.
struct HomepageAnswers {
    const TitlePage& title;
    const BackgroundPage& background;
    const PicturePage& picture;
    const ParagraphPage& paragraph;
    const BulletsPage& bullets;
    const LinksPage& links;
    const EmailPage& email;
    const std::string& outputFile;
};

}  // namespace qm
