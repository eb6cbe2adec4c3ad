// The string table of the program: every text it loads by number.
//
// Sections:
//   File dialog filters (8, 35, 39)
//   Writer messages (9, 10)
//   Favourite-link table, title|address (11 to 23)
//   Comment box and footer of the page (24 to 29)
//   3D-controls library (30)
//   Output file messages (31, 32, 41, 42)
//   Image name question (33, 34)
//   Image copy questions (36, 37, 43)
//   E-mail sentence (38)

#include "resources/StringTable.h"

#include "resources/ResourceIds.h"

namespace qm {

namespace {

struct StringEntry {
    int id;
    std::string_view text;
};

constexpr StringEntry kStrings[] = {
    // ---- File dialog filters: description and pattern, each ended by a bar, then one bar more.
    {IDS_GIF_FILTER, "GIF images (*.GIF)|*.gif||"},
    {IDS_HTML_FILTER, "HTML Files (*.HTM)|*.htm||"},
    {IDS_TEXT_FILTER, "Text Files (*.TXT)|*.txt||"},

    // ---- Writer messages
    {IDS_WRITE_ERROR,
     "An error was encountered writing to the file specified in the completion screen. Please "
     "enter another file name as well as check disk space and permissions."},
    {IDS_WRITE_ERROR_CAPTION, "Error writing to specified file"},

    // ---- Favourite-link table: the title, one bar, and the address. Titles pass into the
    // page as they stand, mark-up included.
    {IDS_LINK_HOMEPAGE, "Quillmaker Homepage|http://www.quillmaker.example/"},
    {IDS_LINK_YAHOO, "Yahoo|https://www.yahoo.com/"},
    {IDS_LINK_VERSION, "Quillmaker Version 1.2|http://www.quillmaker.example/info.htm"},
    {IDS_LINK_DILBERT, "Dilbert|https://dilbert.com/"},
    {IDS_LINK_PC_MAGAZINE, "PC Magazine|https://www.pcmag.com/"},
    {IDS_LINK_WHITEHOUSE, "The Whitehouse|https://www.whitehouse.gov/"},
    {IDS_LINK_STOCK_QUOTES, "Stock Market Quotes|https://finance.yahoo.com/"},
    {IDS_LINK_COOL_SITE, "Cool Site of the Day|https://www.coolsiteoftheday.com/"},
    {IDS_LINK_NCSA_WHATS_NEW, "NCSA What's New|https://www.ncsa.illinois.edu/"},
    {IDS_LINK_WEB_CRAWLER, "WEB Crawler|https://www.webcrawler.com/"},
    {IDS_LINK_CES, "A Day At CES|https://www.ces.tech/"},
    {IDS_LINK_LAPLINK, "Traveling Software (<i>LapLink for Windows</i>)|https://www.laplink.com/"},
    {IDS_LINK_HTML_GUIDE,
     "Guide to Writing HTML|https://developer.mozilla.org/en-US/docs/Web/HTML"},

    // ---- Comment box and footer. The box lines are all 54 characters wide, so that the box
    // is a rectangle in a fixed-width font.
    {IDS_BOX_RULE, "<!===================================================>"},
    {IDS_BOX_CREATED_BY, "<!      This page was created by Quillmaker          >"},
    {IDS_BOX_MORE_INFO, "<! For additional Quillmaker information you         >"},
    {IDS_BOX_STOP_BY, "<! can stop by our homepage which is located         >"},
    {IDS_BOX_ADDRESS, "<! at: http://www.quillmaker.example/info.htm        >"},
    {IDS_MAKERS, "Quillmaker was made by the Inkhorn team"},

    // ---- 3D-controls library
    {IDS_CTL3D_LIBRARY, "CTL3D.DLL"},

    // ---- Output file messages. The question is a format whose %s receives the full path.
    {IDS_NEED_FILE_NAME,
     "You need to enter a valid file name into which your new WEB page HTML codes will be "
     "written. Use the \"select\" button to locate an appropriate name."},
    {IDS_NEED_FILE_NAME_CAPTION, "An entry is required for the file name field."},
    {IDS_CONFIRM_LOCATION,
     "Since you didn't specify a full path for the output file the current directory was used. "
     "Is the location \"%s\" ok?"},
    {IDS_CONFIRM_LOCATION_CAPTION, "Confirm output file location"},

    // ---- Image name question, asked by the picture and background pages
    {IDS_NO_IMAGE_NAME,
     "You marked the checkbox indicating your desire to have a picture included but haven't "
     "entered anything in the name field. Do you want to continue anyway?"},
    {IDS_NO_IMAGE_NAME_CAPTION, "Expected entry for image file name not found"},

    // ---- Image copy questions
    {IDS_COPY_PICTURE,
     "Some WEB viewers can't resolve DOS pathnames properly. Is it ok to make a copy of the "
     "image file you selected and place it in the same directory as your WEB page?"},
    {IDS_COPY_BACKGROUND,
     "Some WEB viewers can't resolve DOS pathnames properly. Is it ok to make a copy of the "
     "image file you selected for yor background and place it in the same directory as your "
     "WEB page?"},
    {IDS_COPY_IMAGE_CAPTION, "Create Copy of Image File"},

    // ---- E-mail sentence: the link follows on the same line, after the final blank.
    {IDS_EMAIL_SENTENCE, "You can reach me by e-mail at: "},
};

}  // namespace

std::string_view StringResource(int id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) return entry.text;
    }
    return {};
}

}  // namespace qm
