#pragma once

// The user's answers, one plain value a page, and the whole set that a homepage is written
// from. The wizard owns them for the whole run, so that an answer survives moving back and
// forth between the pages; each page binds its controls to its own answers, the image
// placement changes the image answers after Done, and the writer only reads them. Nothing here
// knows a dialog, so the writer reads the answers without knowing the pages.
//
// Flags are bool; the colour components are 0 to 255 once the background page accepted them.
// The numbers in the comments are the controls the answers are exchanged with.

#include "answers/BackgroundMode.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// The title page. Both flags are ticked again every time the page is shown.
struct TitleAnswers {
    bool centerHeadings = false;  // check box 1004
    bool horizontalLine = false;  // check box 1010
    std::string subheading;       // edit 1002
    std::string title;            // edit 1009
};

// The picture page. Once the picture lies beside the page, `picturePath` is its bare file name
// and `placedPicturePath` its full path there.
struct PictureAnswers {
    std::string picturePath;      // edit 1008
    bool includePicture = false;  // check box 1007
    bool centerPicture = false;   // check box 1003
    std::string placedPicturePath;
};

// The paragraph page.
struct ParagraphAnswers {
    bool includeParagraph = false;  // check box 1007
    std::string paragraphText;      // multi-line edit 1001, line breaks as CR LF
};

// One of the four personal links of the links page.
struct Link {
    std::string title;
    std::string url;
};

// The links page. The links are linkTitle1 and linkUrl1 (edits 1001 and 1002) to linkTitle4
// and linkUrl4 (edits 1007 and 1008): links[0].title is linkTitle1, links[3].url is linkUrl4.
struct LinkAnswers {
    bool includeFavorites = false;  // check box 1013
    std::array<Link, 4> links;
};

// The completion page: where the homepage goes. Done may complete a bare name to a full path.
struct CompleteAnswers {
    std::string outputFile;  // edit 1001
};

// The e-mail page.
struct EmailAnswers {
    std::string emailAddress;   // edit 1017
    bool includeEmail = false;  // check box 1007
};

// The bullet list page. While the page is on screen its items live in list box 1021 and
// `bulletItems` is empty.
struct BulletAnswers {
    std::string listTitle;  // edit 1026
    std::vector<std::string> bulletItems;
};

// The background page. Every showing chooses the default background and white; the image name
// is kept. Once the image lies beside the page, `backgroundImage` is its bare file name and
// `placedBackgroundImage` its full path there.
struct BackgroundAnswers {
    std::uint16_t green = 0;                               // edit 1033
    std::uint16_t blue = 0;                                // edit 1034
    std::uint16_t red = 0;                                 // edit 1031
    BackgroundMode backgroundMode = BackgroundMode::None;  // radio group from 1036
    std::string backgroundImage;                           // edit 1008
    std::string placedBackgroundImage;
};

// Every answer of a run, in the order of the pages that own them.
struct HomepageAnswers {
    TitleAnswers title;
    PictureAnswers picture;
    ParagraphAnswers paragraph;
    LinkAnswers links;
    CompleteAnswers complete;
    EmailAnswers email;
    BulletAnswers bullets;
    BackgroundAnswers background;
};

}  // namespace qm
