// The dialog templates of the program, control by control in template order, which is also
// the tab order. Positions and sizes are in dialog units.
//
// Sections:
//   Control styles and the page frame that the pages share
//   201 Introduction page
//   202 Welcome page: a large panel and no Previous button
//   203 Title page
//   204 Picture page
//   205 Paragraph page
//   206 Links page
//   207 Completion page: Done stands in place of Cancel, Next is disabled
//   208 Summary dialog
//   209 E-mail page
//   210 Address tips dialog
//   212 Bullet list page
//   213 Bullet text dialog
//   214 Background page
//   The table of templates and the lookups

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletTextIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/CompleteIds.h"
#include "resources/ids/EmailIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/ParagraphIds.h"
#include "resources/ids/PictureIds.h"
#include "resources/ids/SummaryIds.h"
#include "resources/ids/TitleIds.h"
#include "resources/ids/WelcomeIds.h"

namespace qm {

namespace {

using enum ControlKind;
using namespace ids;

// ---- Control styles and the page frame that the pages share -------------------------------------

// Buttons, check boxes, edits, list boxes and picture buttons have tab stops; radio buttons
// have none (the arrow keys move within their group), nor have the picture panels of the
// welcome and title pages. Every text starts a group, which is what ends a radio group.
constexpr ControlStyles kPushButton = style::TabStop;
// Marks the button that Enter presses when the focused control does not use the key itself. Each
// template has exactly one such button: Next on most pages, Begin on the welcome page, Done on the
// completion page and OK in the dialogs. A second one in the same template would leave it unclear
// which button Enter means.
constexpr ControlStyles kDefaultPushButton = style::TabStop | style::Default;
// The tab stop stays set although a disabled control is passed over by Tab, so enabling the button
// would be enough to make it reachable. The Next button of the completion page uses this style,
// and the default mark goes to Done there.
constexpr ControlStyles kDisabledPushButton = style::TabStop | style::Disabled;
// Has the same value as kPushButton; it is the control's kind that makes a click toggle the box.
// Each check box is a tab stop of its own and needs no group bit, because check boxes do not clear
// one another.
constexpr ControlStyles kCheckBox = style::TabStop;
// Opens the group, which then runs in template order up to the next control with the Group bit. On
// the background page it spans all four choices, although colour edits, a button and an image edit
// stand among them, because none of those carries the bit.
constexpr ControlStyles kFirstRadioButton = style::Group;
// Carries no Group bit, so the button joins the group already open. If the image choice on the
// background page had the bit, it would form a second group, and ticking it would no longer clear
// the three choices before it.
constexpr ControlStyles kRadioButton = style::None;
// Sideways scrolling lets an entry grow longer than its box; without it a single-line edit stops
// taking characters once the box is full. That matters for paths and URLs, whose boxes are 90 to
// 130 units wide, and for the colour values, whose boxes are only 20. Enter is not taken by these
// edits and goes to the default button.
constexpr ControlStyles kLineEdit = style::TabStop | style::Border | style::AutoHScroll;
// The paragraph takes Enter as a line break; the bullet text leaves Enter to its OK button.
constexpr ControlStyles kParagraphEdit = style::TabStop | style::MultiLine | style::Border |
                                         style::VScroll | style::AutoVScroll | style::WantReturn;
// Has no sideways scrolling, so long text wraps at the box's width of 155 units. Text beyond its
// 35 units of height is reached by moving the caret, since the edit scrolls down but shows no
// scroll bar.
constexpr ControlStyles kItemEdit =
    style::TabStop | style::MultiLine | style::Border | style::AutoVScroll;
// The scroll bar reaches the items that do not fit into the list's 50 units of height. No style
// bit here asks for sorting, and the order of the items has to remain the one the user gives them
// with the arrow buttons.
constexpr ControlStyles kListBox = style::TabStop | style::Border | style::VScroll;
// Equal in value to kFirstRadioButton, and the Group bit does the same work here: on the
// background page the first text after the picture panel closes the radio group. No label has a
// mnemonic letter, so labels may stand far behind the edits they describe; a mnemonic would move
// the focus to the control that follows the label.
constexpr ControlStyles kLabel = style::Group;
// Used for the heading of the introduction. Its text holds a line break, and each of the two lines
// is centred by itself within the 130 units of width, so no padding blanks are needed.
constexpr ControlStyles kCentredLabel = style::Group | style::Centered;
// Also the style of the up and down buttons of the bullet page, which need the tab stop to be
// usable from the keyboard. Dropping the bit here to make the panels passive would take it from
// those two buttons as well.
constexpr ControlStyles kPicture = style::TabStop;
// On the title page Tab therefore goes from Previous straight to the box for centring the
// headings, which follows the panel in the template. With kPicture there would be one more stop
// between them.
constexpr ControlStyles kPictureWithoutTabStop = style::None;
// Zero, like kRadioButton: such a control neither takes the focus nor starts or ends a group. A
// group box only draws a frame, so the one around the R, G and B edits has no effect on which
// radio buttons belong together.
constexpr ControlStyles kDecoration = style::None;  // group boxes, the separator, icons

// Dialog units are derived from the dialog's font, a quarter of its average character width across
// and an eighth of its height down. Another font would therefore change the size in pixels of
// every dialog here and could break the wrapped texts at other places.
constexpr std::string_view kFontName = "MS Sans Serif";
// One line of text is 8 dialog units high at any point size, which is why the one-line labels have
// that height. A text 35 units high has room for four lines, as 4 times 8 is 32; longer wording
// needs a taller rectangle.
constexpr int kFontPoints = 8;
// Shared by the ten wizard pages; the summary, address tips and bullet text dialogs state their
// own sizes, even where the width is also 280. The controls have fixed positions and do not follow
// a change: Cancel ends at 219 + 50 = 269, which leaves a margin of 11 units.
constexpr int kPageWidth = 280;
// Must leave room for the button row, which ends at 209 + 14 = 223, so 9 units remain below it.
// The usual picture panel covers 1 to 201 and the separator lies at 202, so a change in height
// means moving the frame's rows too.
constexpr int kPageHeight = 232;

// Page content has to end above 202. The lowest check box, on the links page, ends at 187 + 10 =
// 197. The ID is -1 because no code addresses the line, and other unaddressed controls carry the
// same number.
constexpr ControlTemplate kSeparator{-1, Separator, {0, 202, 279, 1}, "", kDecoration};
// Ends at 109 + 49 = 158, 4 units before Next. Its place on the screen does not decide the tab
// order: several pages list it after Next and Cancel, so Tab reaches it last of the three although
// it stands leftmost. The mnemonic P is taken on each page that includes this row.
constexpr ControlTemplate kPreviousButton{
    IDC_PREVIOUS, PushButton, {109, 209, 49, 14}, "< &Previous", kPushButton};
// As the default button it answers Enter from the single-line edits, so a page can be filled in
// and left without the mouse. Begin on the welcome page and the disabled Next on the completion
// page repeat this rectangle in rows of their own; a change of position has to be made in all
// three places.
constexpr ControlTemplate kNextButton{
    IDC_NEXT, PushButton, {162, 209, 49, 14}, "&Next >", kDefaultPushButton};
// Needs no mnemonic, because the Escape key sends IDCANCEL in a dialog and so has the same effect
// as a click. Done on the completion page repeats this rectangle, so the two must be moved
// together to keep the button row steady from page to page.
constexpr ControlTemplate kCancelButton{
    IDCANCEL, PushButton, {219, 209, 50, 14}, "Cancel", kPushButton};

// ---- 201 Introduction page ----------------------------------------------------------------------

constexpr ControlTemplate kIntroControls[] = {
    kNextButton,
    kPreviousButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "INTRO", kPicture},
    {-1, Text, {135, 15, 130, 20}, "Welcome to Quillmaker:\nInkhorn", kCentredLabel},
    {-1,
     Text,
     {135, 50, 130, 25},
     "With this tool you can quickly and easily create your own homepage for use on the World Wide "
     "WEB.",
     kLabel},
    {-1,
     Text,
     {135, 80, 130, 35},
     "Quillmaker will ask you a few simple questions and then create a file containing HTML -- "
     "which is short for Hypertext Markup Language.",
     kLabel},
    {-1,
     Text,
     {135, 120, 130, 45},
     "You can view the file that Quillmaker creates using Mosaic or Netscape (or other capable "
     "browser) and make it available on your WEB server so that anyone on the Internet can view "
     "it.",
     kLabel},
    {-1, Text, {136, 176, 136, 8}, "Press the \"next\" button below to begin.", kLabel},
    kCancelButton,
};

// ---- 202 Welcome page: a large panel and no Previous button -------------------------------------

constexpr ControlTemplate kWelcomeControls[] = {
    {welcome::IDC_BEGIN, PushButton, {162, 209, 49, 14}, "&Begin >", kDefaultPushButton},
    kCancelButton,
    {IDC_PICTURE_PANEL, PictureButton, {16, 8, 244, 188}, "WELCOME", kPictureWithoutTabStop},
    kSeparator,
};

// ---- 203 Title page -----------------------------------------------------------------------------

constexpr ControlTemplate kTitleControls[] = {
    {title::IDC_TITLE, Edit, {135, 65, 127, 12}, "", kLineEdit},
    {title::IDC_SUBHEADING, Edit, {135, 100, 127, 12}, "", kLineEdit},
    {title::IDC_HORIZONTAL_LINE,
     CheckBox,
     {135, 125, 138, 10},
     "Include a horizontal line after headings",
     kCheckBox},
    kNextButton,
    kCancelButton,
    kPreviousButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "TITLE", kPictureWithoutTabStop},
    {-1, Text, {135, 55, 99, 8}, "Title (and document heading):", kLabel},
    {-1, Text, {135, 90, 75, 8}, "Subheading (optional):", kLabel},
    {-1, Text, {145, 155, 107, 8}, "(using NetScape enhancements)", kLabel},
    {-1, Text, {136, 8, 123, 8}, "Most all WEB pages have a title. Use", kLabel},
    {-1, Text, {136, 20, 126, 8}, "this screen to enter both a title and an", kLabel},
    {-1, Text, {136, 32, 66, 8}, "an optional subtitle.", kLabel},
    {title::IDC_CENTER_HEADINGS,
     CheckBox,
     {135, 142, 93, 10},
     "Center headings on page",
     kCheckBox},
};

// ---- 204 Picture page ---------------------------------------------------------------------------

constexpr ControlTemplate kPictureControls[] = {
    {picture::IDC_INCLUDE_PICTURE,
     CheckBox,
     {135, 115, 95, 10},
     "Include picture on page",
     kCheckBox},
    {picture::IDC_CENTER_PICTURE,
     CheckBox,
     {135, 130, 105, 10},
     "Center picture on page",
     kCheckBox},
    {picture::IDC_PICTURE_PATH, Edit, {135, 155, 130, 12}, "", kLineEdit},
    kNextButton,
    kCancelButton,
    kPreviousButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "PICTURE", kPicture},
    {-1, Text, {135, 15, 111, 8}, "Want to snaz-up your WEB page?", kLabel},
    {-1, Text, {135, 145, 49, 8}, "Image location:", kLabel},
    {-1,
     Text,
     {135, 30, 130, 35},
     "One way to do that is to include a picture. The standard image format on the WEB is GIF, "
     "although some viewers also read JPEG images.",
     kLabel},
    {-1,
     Text,
     {135, 70, 125, 35},
     "It's a good idea to avoid including extremely large images They take a very long time to "
     "download using modems.",
     kLabel},
    {picture::IDC_LOCATE, PushButton, {226, 172, 39, 14}, "&Locate", kPushButton},
};

// ---- 205 Paragraph page -------------------------------------------------------------------------

constexpr ControlTemplate kParagraphControls[] = {
    {paragraph::IDC_INCLUDE_PARAGRAPH,
     CheckBox,
     {135, 56, 77, 10},
     "Include a paragraph",
     kCheckBox},
    {paragraph::IDC_PARAGRAPH_TEXT, Edit, {135, 72, 130, 97}, "", kParagraphEdit},
    {paragraph::IDC_IMPORT, PushButton, {215, 175, 49, 14}, "&Import", kPushButton},
    kNextButton,
    kCancelButton,
    kPreviousButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "PARAGRAPH", kPicture},
    {-1,
     Text,
     {135, 10, 130, 30},
     "Would you like to add a paragraph of text to your WEB page? Perhaps you might like to "
     "introduce yourself.",
     kLabel},
};

// ---- 206 Links page -----------------------------------------------------------------------------

constexpr ControlTemplate kLinksControls[] = {
    {links::IDC_LINK_TITLE1, Edit, {165, 49, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_URL1, Edit, {165, 64, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_TITLE2, Edit, {165, 82, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_URL2, Edit, {165, 97, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_TITLE3, Edit, {165, 116, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_URL3, Edit, {165, 131, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_TITLE4, Edit, {165, 149, 90, 12}, "", kLineEdit},
    {links::IDC_LINK_URL4, Edit, {165, 164, 90, 12}, "", kLineEdit},
    {links::IDC_INCLUDE_FAVORITES,
     CheckBox,
     {135, 187, 137, 10},
     "Include Quillmaker's favorite links",
     kCheckBox},
    kNextButton,
    kCancelButton,
    kPreviousButton,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "LINKS", kPicture},
    {-1, GroupBox, {135, 37, 130, 144}, "Personal Links", kDecoration},
    kSeparator,
    {-1, Text, {146, 51, 16, 8}, "Title:", kLabel},
    {-1, Text, {146, 67, 18, 8}, "URL:", kLabel},
    {-1,
     Text,
     {135, 10, 130, 28},
     "How about adding a link or two to your homepage? You can also include some of Quillmaker's "
     "favorite links.",
     kLabel},
    {-1, Text, {146, 84, 16, 8}, "Title:", kLabel},
    {-1, Text, {146, 100, 18, 8}, "URL:", kLabel},
    {-1, Text, {145, 118, 16, 8}, "Title:", kLabel},
    {-1, Text, {145, 134, 18, 8}, "URL:", kLabel},
    {-1, Text, {145, 152, 16, 8}, "Title:", kLabel},
    {-1, Text, {145, 168, 18, 8}, "URL:", kLabel},
};

// ---- 207 Completion page: Done stands in place of Cancel, Next is disabled ----------------------

constexpr ControlTemplate kCompleteControls[] = {
    {complete::IDC_OUTPUT_FILE, Edit, {130, 165, 127, 12}, "", kLineEdit},
    {complete::IDC_SELECT, PushButton, {205, 180, 49, 14}, "&Select", kPushButton},
    {complete::IDC_DONE, PushButton, {219, 209, 50, 14}, "Done", kDefaultPushButton},
    {IDC_NEXT, PushButton, {162, 209, 49, 14}, "&Next >", kDisabledPushButton},
    kPreviousButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "COMPLETE", kPicture},
    {-1, Text, {130, 10, 142, 8}, "All done! After saving your information", kLabel},
    {-1, Text, {130, 155, 33, 8}, "File name:", kLabel},
    {-1, Text, {130, 50, 134, 8}, "Most HTML documents on PCs carry", kLabel},
    {-1, Text, {130, 60, 138, 8}, "the file extension HTM. However, you'll", kLabel},
    {-1, Text, {130, 20, 142, 8}, "you'll be all set to view your new homepage", kLabel},
    {-1, Text, {130, 30, 126, 8}, "with your favorite WEB browser.", kLabel},
    {-1, Text, {130, 70, 146, 8}, "find that HTML documents on Unix and", kLabel},
    {-1, Text, {130, 80, 146, 8}, "MAC systems carry the full HTML extension.", kLabel},
    {-1, Text, {130, 95, 142, 8}, "If you eventually copy your homepage", kLabel},
    {-1, Text, {130, 105, 142, 8}, "to a Unix WEB server system you might", kLabel},
    {-1, Text, {130, 115, 142, 8}, "consider making sure it's renamed to", kLabel},
    {-1, Text, {130, 125, 138, 8}, "have a lower-case name and carry the", kLabel},
    {-1, Text, {130, 135, 102, 8}, "HTML extension.", kLabel},
};

// ---- 208 Summary dialog -------------------------------------------------------------------------

constexpr ControlTemplate kSummaryControls[] = {
    {IDOK, PushButton, {85, 181, 50, 14}, "OK", kDefaultPushButton},
    {-1, GroupBox, {8, 4, 200, 96}, "File Locations", kDecoration},
    {-1, Text, {15, 20, 176, 8}, "A WEB page (HTML file) was created and is located at:", kLabel},
    {-1, Text, {15, 49, 160, 8}, "A linked picture (if one was specified) is located at:", kLabel},
    {summary::IDC_HTML_LOCATION, Text, {25, 30, 175, 8}, "Static", kLabel},
    {summary::IDC_PICTURE_LOCATION, Text, {25, 59, 175, 8}, "Static", kLabel},
    {-1, GroupBox, {8, 108, 200, 65}, "What Next?", kDecoration},
    {-1,
     Text,
     {20, 124, 180, 43},
     "Now that you've created an HTML file you can view it with your favoriate WEB browser (such "
     "as NetScape or Mosaic). If you want to have your homepage viewed by others on the Internet "
     "you'll have to upload it to a system that is running a WEB server.",
     kLabel},
    {-1,
     Text,
     {16, 76, 188, 8},
     "A background picture (if one was specified) is located at:",
     kLabel},
    {summary::IDC_BACKGROUND_LOCATION, Text, {26, 87, 175, 8}, "Static", kLabel},
};

// ---- 209 E-mail page ----------------------------------------------------------------------------

constexpr ControlTemplate kEmailControls[] = {
    {email::IDC_INCLUDE_EMAIL, CheckBox, {135, 120, 80, 10}, "Include e-mail link", kCheckBox},
    {email::IDC_EMAIL_ADDRESS, Edit, {135, 145, 130, 12}, "", kLineEdit},
    kNextButton,
    kCancelButton,
    kPreviousButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "EMAIL", kPicture},
    {-1,
     Text,
     {135, 35, 130, 25},
     "It's an easy way to allow users to contact you if they have questions or simply want to "
     "correspond.",
     kLabel},
    {-1, Text, {135, 135, 102, 8}, "Enter your e-mail address below.", kLabel},
    {-1,
     Text,
     {135, 70, 130, 35},
     "If you elect to place an e-mail link on your homepage, Quillmaker will utilize the "
     "\"mailto:\" keyword of HTML. Most WEB browswers recognize this feature.",
     kLabel},
    {-1, Text, {135, 160, 119, 8}, "Example: jsmith@acme.example", kLabel},
    {email::IDC_SAMPLES, PushButton, {220, 175, 44, 14}, "Samples", kPushButton},
    {-1, Text, {135, 10, 132, 19}, "How about providing an e-mail link on your homepage?", kLabel},
};

// ---- 210 Address tips dialog --------------------------------------------------------------------

constexpr ControlTemplate kAddressTipsControls[] = {
    {IDOK, PushButton, {120, 210, 50, 14}, "OK", kDefaultPushButton},
    {-1, GroupBox, {10, 10, 255, 60}, "CompuServe", kDecoration},
    {-1,
     Text,
     {55, 25, 200, 40},
     "When entering an e-mail address for CompuServe, change the comma to a period and use the "
     "system name \"compuserve.com\" as in:\n\n        71234.567@compuserve.com",
     kLabel},
    {-1, GroupBox, {10, 80, 255, 55}, "MCI Mail", kDecoration},
    {-1,
     Text,
     {55, 95, 207, 35},
     "Enter the MCI Mail address followed by the @ symbol and the system name \"mcimail.com\" as "
     "in:\n\n        555-1234@mcimail.com",
     kLabel},
    {-1, GroupBox, {10, 145, 255, 55}, "Prodigy", kDecoration},
    {-1,
     Text,
     {55, 161, 200, 35},
     "Enter the Prodigy mail address followed by the @ symbol and the system name \"prodigy.com\" "
     "as in:\n\n        ABCD12A@prodigy.com",
     kLabel},
    {-1, Icon, {20, 25, 18, 20}, "211", kDecoration},
    {-1, Icon, {20, 95, 18, 20}, "212", kDecoration},
    {-1, Icon, {20, 161, 18, 20}, "213", kDecoration},
};

// ---- 212 Bullet list page -----------------------------------------------------------------------

constexpr ControlTemplate kBulletsControls[] = {
    {bullets::IDC_LIST_TITLE, Edit, {135, 101, 125, 12}, "", kLineEdit},
    {bullets::IDC_BULLET_LIST, ListBox, {135, 120, 125, 50}, "", kListBox},
    {bullets::IDC_INSERT, PushButton, {135, 175, 30, 14}, "&Insert", kPushButton},
    {bullets::IDC_DELETE, PushButton, {169, 175, 30, 14}, "&Delete", kPushButton},
    {bullets::IDC_UP, PictureButton, {220, 175, 20, 14}, "UP", kPicture},
    {bullets::IDC_DOWN, PictureButton, {240, 175, 20, 14}, "DOWN", kPicture},
    kNextButton,
    kCancelButton,
    kPreviousButton,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "BULLETS", kPicture},
    kSeparator,
    {-1,
     Text,
     {135, 10, 130, 35},
     "HTML provides built-in support for simple bullet lists. Quillmaker makes it easy to "
     "incorporate one into your homepage.",
     kLabel},
    {-1,
     Text,
     {135, 55, 130, 35},
     "Use the \"insert\" button below to add bullet items. If you want to change the ordering, use "
     "the up and down buttons.",
     kLabel},
    {-1, Text, {135, 90, 114, 8}, "Optional title for your list:", kLabel},
};

// ---- 213 Bullet text dialog ---------------------------------------------------------------------

constexpr ControlTemplate kBulletTextControls[] = {
    {bullet_text::IDC_BULLET_TEXT, Edit, {10, 20, 155, 35}, "", kItemEdit},
    {IDOK, PushButton, {175, 5, 50, 14}, "OK", kDefaultPushButton},
    {IDCANCEL, PushButton, {175, 22, 50, 14}, "Cancel", kPushButton},
    {-1, Text, {10, 10, 102, 8}, "Enter your bullet item text below:", kLabel},
    {-1,
     Text,
     {10, 60, 170, 25},
     "Note: The listbox on the previous dialog will only display a single line for this item when "
     "you press ok but your entire entry will be preserved.",
     kLabel},
};

// ---- 214 Background page ------------------------------------------------------------------------

constexpr ControlTemplate kBackgroundControls[] = {
    {background::IDC_DEFAULT_BACKGROUND,
     RadioButton,
     {136, 84, 96, 10},
     "Use default background",
     kFirstRadioButton},
    {background::IDC_COLOR_CYCLING,
     RadioButton,
     {136, 98, 120, 10},
     "Pseudo animation (color cycling)",
     kRadioButton},
    {background::IDC_RGB_COLOR,
     RadioButton,
     {136, 112, 120, 10},
     "Select an RGB background color",
     kRadioButton},
    {background::IDC_RED, Edit, {151, 128, 20, 12}, "", kLineEdit},
    {background::IDC_GREEN, Edit, {180, 128, 20, 12}, "", kLineEdit},
    {background::IDC_BLUE, Edit, {210, 128, 20, 12}, "", kLineEdit},
    {background::IDC_SELECT_COLOR, PushButton, {235, 127, 28, 14}, "Select", kPushButton},
    {background::IDC_IMAGE_CHOICE,
     RadioButton,
     {136, 152, 132, 10},
     "Use a GIF or JPG background image",
     kRadioButton},
    {background::IDC_IMAGE, Edit, {136, 164, 130, 12}, "", kLineEdit},
    {background::IDC_LOCATE, PushButton, {227, 179, 39, 14}, "&Locate", kPushButton},
    kNextButton,
    kPreviousButton,
    kCancelButton,
    kSeparator,
    {IDC_PICTURE_PANEL, PictureButton, {1, 1, 115, 200}, "BACKGROUND", kPicture},
    {-1,
     Text,
     {136, 8, 125, 44},
     "Background images and colors have become popular thanks, in part, to Netscape's constant "
     "push to advance HTML beyond a simple, static layout format.",
     kLabel},
    {-1,
     Text,
     {136, 52, 125, 28},
     "If you decide to use a bitmap image it's a good idea to select one that's fairly small and "
     "was designed to be tiled.",
     kLabel},
    {-1, Text, {144, 130, 6, 8}, "R", kLabel},
    {-1, Text, {204, 130, 6, 8}, "B", kLabel},
    {-1, Text, {173, 130, 6, 8}, "G", kLabel},
    {-1, GroupBox, {141, 120, 126, 24}, "", kDecoration},
};

// ---- The table of templates and the lookups -----------------------------------------------------

constexpr DialogTemplate kTemplates[] = {
    {IDD_INTRO, "Welcome", kPageWidth, kPageHeight, kFontName, kFontPoints, kIntroControls},
    {IDD_WELCOME, "Quillmaker", kPageWidth, kPageHeight, kFontName, kFontPoints, kWelcomeControls},
    {IDD_TITLE, "Select a Title for your WEB page", kPageWidth, kPageHeight, kFontName, kFontPoints,
     kTitleControls},
    {IDD_PICTURE, "Select a picture to include on your page", kPageWidth, kPageHeight, kFontName,
     kFontPoints, kPictureControls},
    {IDD_PARAGRAPH, "Add some text to your WEB page", kPageWidth, kPageHeight, kFontName,
     kFontPoints, kParagraphControls},
    {IDD_LINKS, "Add links to your favorite locations on the WEB", kPageWidth, kPageHeight,
     kFontName, kFontPoints, kLinksControls},
    {IDD_COMPLETE, "Interview complete", kPageWidth, kPageHeight, kFontName, kFontPoints,
     kCompleteControls},
    {IDD_SUMMARY, "Quillmaker Summary", 216, 201, kFontName, kFontPoints, kSummaryControls},
    {IDD_EMAIL, "Provide users with a way to send you e-mail", kPageWidth, kPageHeight, kFontName,
     kFontPoints, kEmailControls},
    {IDD_ADDRESS_TIPS, "E-Mail Address Tips", 280, 231, kFontName, kFontPoints,
     kAddressTipsControls},
    {IDD_BULLETS, "Add a bullet list to your homepage", kPageWidth, kPageHeight, kFontName,
     kFontPoints, kBulletsControls},
    {IDD_BULLET_TEXT, "Enter bullet text", 237, 95, kFontName, kFontPoints, kBulletTextControls},
    {IDD_BACKGROUND, "Specify a background color or bitmap", kPageWidth, kPageHeight, kFontName,
     kFontPoints, kBackgroundControls},
};

}  // namespace

// Searches in template order and returns the first match, so an ID must be unique within its
// template to be found reliably. The ID -1 is shared by many controls and is no useful key: on the
// introduction page it would give the separator. The pointer leads into the template's control
// array and is not owned by the caller.
const ControlTemplate* DialogTemplate::Find(int controlId) const {
    // Iterates by reference because the address of the element is returned; a copy would be gone
    // when the function ends.
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId) return &control;
    }
    // Reached, for example, when the address tips dialog is asked for IDCANCEL: its controls have
    // only the IDs 1 and -1.
    return nullptr;
}

// The span views the constant table itself, so nothing is copied and it stays valid for the whole
// run. Its length follows from the array. The number order is kept by hand in the table, so a new
// row belongs at its place by number.
std::span<const DialogTemplate> DialogTemplates() { return kTemplates; }

// A dialog can be found only once it has a row in kTemplates; defining its control array is not
// enough. The returned pointer leads into that constant table, stays valid for the whole run and
// must not be freed.
const DialogTemplate* FindDialogTemplate(int templateId) {
    // A plain scan is enough for thirteen rows and does not depend on their order. The reference
    // matters here too, since the row's own address is handed out.
    for (const DialogTemplate& dialogTemplate : kTemplates) {
        // Compares dialog numbers only. Icons are numbered separately, so 212 finds the bullet
        // list page although an icon has the same number.
        if (dialogTemplate.id == templateId) return &dialogTemplate;
    }
    // The numbers have a gap: 211 belongs to an icon and to no dialog, so asking for it ends here.
    // Callers have to check for null before using the result.
    return nullptr;
}

}  // namespace qm
