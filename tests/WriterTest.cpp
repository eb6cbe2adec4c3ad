#include "pages/BackgroundPage.h"
#include "pages/BulletsPage.h"
#include "pages/EmailPage.h"
#include "pages/LinksPage.h"
#include "pages/ParagraphPage.h"
#include "pages/PicturePage.h"
#include "pages/TitlePage.h"
#include "resources/ResourceIds.h"
#include "shell/File.h"
#include "shell/Strings.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"
#include "support/WizardWriting.h"
#include "support/WriteFaults.h"
#include "wizard/CompletePage.h"
#include "wizard/HomepageWizard.h"
#include "writer/FavoriteLinks.h"
#include "writer/HomepageWriter.h"
#include "writer/OutputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::FakeUi;
using test::MemoryOs;
using test::WriteHomepage;
using Lines = std::vector<std::string>;

constexpr const char* kPagePath = "C:\\WEB\\HOME.HTM";
constexpr const char* kWriteError =
    "An error was encountered writing to the file specified in the completion screen. Please "
    "enter another file name as well as check disk space and permissions.";
constexpr const char* kWriteErrorCaption = "Error writing to specified file";

std::string JoinCrLf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The lines of a text whose every line ends in CR LF; a missing last line end fails.
Lines SplitCrLf(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the text does not end in CR LF";
    return lines;
}

// The footer's link to the product: row 13 of the link table, whose URL the program chooses.
std::string VersionLinkLine() {
    const std::string row = LoadString(IDS_LINK_VERSION);
    const std::string title = "Quillmaker Version 1.2";
    EXPECT_EQ(row.substr(0, title.size() + 1), title + "|");
    return "<A HREF=\"" + row.substr(title.size() + 1) + "\">" + title + "</A><BR>";
}

class WriterTest : public ::testing::Test {
protected:
    WriterTest() {
        // The answers as the pages leave them when every page is passed with Next.
        wizard.titlePage().centerHeadings = 1;
        wizard.titlePage().horizontalLine = 1;
        wizard.backgroundPage().backgroundMode = BackgroundMode::Default;
        wizard.backgroundPage().red = 255;
        wizard.backgroundPage().green = 255;
        wizard.backgroundPage().blue = 255;
        wizard.completePage().outputFile = kPagePath;
    }

    // What one part writer writes, on its own.
    std::string Written(void (HomepageWriter::*write)()) {
        MemoryOs scratch;
        File file;
        file.CreateReplacement(scratch, "part");
        OutputStream stream(file);
        HomepageWriter writer(wizard.answers(), stream);
        (writer.*write)();
        stream.Flush();
        file.Close();
        return scratch.files["part"];
    }

    // The whole page for the current answers, written to a healthy disk.
    std::string HealthyPage() {
        MemoryOs healthy;
        File file;
        file.CreateReplacement(healthy, "page");
        OutputStream stream(file);
        HomepageWriter(wizard.answers(), stream).WriteDocument();
        stream.Flush();
        file.Close();
        return healthy.files["page"];
    }

    void ExpectWriteWarning() {
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, kWriteError);
        EXPECT_EQ(ui.boxes[0].caption, kWriteErrorCaption);
        EXPECT_EQ(ui.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(ui.boxes[0].buttons, BoxButtons::Ok);
    }

    void ExpectAbandoned() {
        ExpectWriteWarning();
        EXPECT_FALSE(wizard.output().IsOpen());
        EXPECT_EQ(os.openFiles, 0u);
    }

    // Turns every section on, with a paragraph of `paragraphSize` bytes.
    void IncludeEverySection(std::size_t paragraphSize = 20) {
        wizard.titlePage().title = "Ann's page";
        wizard.titlePage().subheading = "Hello";
        wizard.backgroundPage().backgroundMode = BackgroundMode::ColorCycling;
        wizard.picturePage().includePicture = 1;
        wizard.picturePage().picturePath = "ME.GIF";
        wizard.paragraphPage().includeParagraph = 1;
        wizard.paragraphPage().paragraphText = std::string(paragraphSize, 'p');
        wizard.bulletsPage().bulletItems = {"one", "two"};
        wizard.linksPage().linkTitle1 = "Mine";
        wizard.linksPage().linkUrl1 = "http://mine.example/";
        wizard.linksPage().includeFavorites = 1;
        wizard.emailPage().includeEmail = 1;
        wizard.emailPage().emailAddress = "ann@example.com";
    }

    MemoryOs os;
    FakeUi ui;
    Platform platform{ui, os};
    HomepageWizard wizard{platform};
};

TEST_F(WriterTest, DefaultPageIsTheTwentySixLinesOfTheFrame) {
    const std::string rule = "<!===================================================>";
    const std::string address = LoadString(IDS_BOX_ADDRESS);
    const std::string makers = LoadString(IDS_MAKERS);
    ASSERT_EQ(rule, "<!" + std::string(51, '=') + ">");

    ASSERT_EQ(WriteHomepage(wizard), 0);

    const Lines expected = {
        "<HTML>",
        rule,
        "<!      This page was created by Quillmaker          >",
        rule,
        "<! For additional Quillmaker information you         >",
        "<! can stop by our homepage which is located         >",
        address,
        rule,
        "<HEAD>",
        "<TITLE>A Quillmaker-created Homepage</TITLE>",
        "</HEAD>",
        "<BODY>",
        "<CENTER>",
        "",
        "<H1>A Quillmaker-created Homepage</H1>",
        "",
        "",
        "<HR>",
        "</CENTER>",
        "",
        "<HR>",
        "This page was created using ",
        VersionLinkLine(),
        "<I>" + makers + "</I>",
        "</BODY>",
        "</HTML>",
    };
    EXPECT_EQ(os.files[kPagePath], JoinCrLf(expected));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(WriterTest, CommentBoxIsARectangleOfDeclarations) {
    const std::string address = LoadString(IDS_BOX_ADDRESS);
    EXPECT_EQ(address.size(), 54u);
    EXPECT_TRUE(address.starts_with("<! at: ")) << address;
    EXPECT_TRUE(address.ends_with(" >")) << address;
    EXPECT_FALSE(LoadString(IDS_MAKERS).empty());
}

TEST_F(WriterTest, SuccessPutsTheWholePageInPlaceAfterOneWrite) {
    os.files[kPagePath] = "an older page";
    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_EQ(os.files[kPagePath], HealthyPage());
    EXPECT_EQ(os.renamed.count(kPagePath), 1u);
    EXPECT_FALSE(wizard.output().IsOpen());
    EXPECT_EQ(os.openFiles, 0u);
    EXPECT_EQ(os.writeCalls, 1u);
    EXPECT_TRUE(os.Leftovers().empty());
}

TEST_F(WriterTest, FullPageWithColorCyclingCostsOneWrite) {
    IncludeEverySection();
    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_EQ(os.writeCalls, 1u);
    EXPECT_EQ(os.files[kPagePath], HealthyPage());
}

TEST_F(WriterTest, LongParagraphCostsAFewWritesAndArrivesWhole) {
    const std::size_t size = 100'000;
    IncludeEverySection(size);
    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_LE(os.writeCalls, 3u);
    const std::string& page = os.files[kPagePath];
    EXPECT_NE(page.find("<P>\r\n" + std::string(size, 'p') + "\r\n"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</BODY>\r\n</HTML>\r\n"));
}

TEST_F(WriterTest, EachRunWritesTheFileAgainFromItsFirstByte) {
    ASSERT_EQ(WriteHomepage(wizard), 0);
    const std::string first = os.files[kPagePath];
    ASSERT_EQ(WriteHomepage(wizard), 0);
    EXPECT_EQ(os.files[kPagePath], first);
    EXPECT_EQ(os.renamed.count(kPagePath), 2u);
}

TEST_F(WriterTest, SectionsStandInPageOrder) {
    IncludeEverySection();
    ASSERT_EQ(WriteHomepage(wizard), 0);
    const std::string& page = os.files[kPagePath];
    const char* const marks[] = {
        "</HEAD>",      "<H1>Ann's page</H1>",
        "<IMG SRC=",    "<P>\r\n",
        "<UL>",         "Favorite Links",
        "mine.example", "Quillmaker's Favorite Links",
        "mailto:",      "This page was created using ",
    };
    std::size_t last = 0;
    for (const char* mark : marks) {
        const std::size_t at = page.find(mark);
        ASSERT_NE(at, std::string::npos) << mark;
        EXPECT_GT(at, last) << mark;
        last = at;
    }
}

TEST_F(WriterTest, AsciiAnswersReachThePageByteForByte) {
    const std::string title = "<b>Tom & \"Jerry\"</b> ~";
    wizard.titlePage().title = title;
    const Lines lines = SplitCrLf(Written(&HomepageWriter::WriteHeader));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[9], "<TITLE>" + title + "</TITLE>");
    EXPECT_EQ(lines[14], "<H1>" + title + "</H1>");
}

TEST_F(WriterTest, EveryCharacterOutsideAsciiIsANumericCharacterReference) {
    IncludeEverySection();
    wizard.titlePage().title = "Caf\xC3\xA9 \xE2\x82\xAC";                        // UTF-8
    wizard.titlePage().subheading = "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";  // CJK, emoji
    wizard.backgroundPage().backgroundMode = BackgroundMode::Image;
    wizard.backgroundPage().backgroundImage = "fond \xE9t\xE9.gif";  // Windows-1252 bytes
    wizard.picturePage().picturePath = "moi \xC3\xA9t\xC3\xA9.gif";
    wizard.paragraphPage().paragraphText = "caf\xC3\xA9 \xE9t\xE9\r\n\x81";
    wizard.bulletsPage().bulletItems = {"\xC5\x93uvre"};
    wizard.linksPage().linkTitle1 = "Z\xC3\xBCrich";
    wizard.emailPage().emailAddress = "j\xC3\xB6rg@example.com";
    const std::string page = HealthyPage();

    EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const std::string expected[] = {
        "<TITLE>Caf&#233; &#8364;</TITLE>\r\n",
        "<BODY BACKGROUND=\"fond &#233;t&#233;.gif\">\r\n",
        "<H2>&#26085;&#26412; &#128512;</H2>\r\n",
        "<IMG SRC=\"moi &#233;t&#233;.gif\" alt=\"[IMAGE]\">\r\n",
        "<P>\r\ncaf&#233; &#233;t&#233;\r\n&#129;\r\n",
        "<LI>&#339;uvre\r\n",
        "\">Z&#252;rich</A><BR>\r\n",
        "<a href=\"mailto:j&#246;rg@example.com\">j&#246;rg@example.com</a>\r\n",
    };
    for (const std::string& line : expected) EXPECT_NE(page.find(line), std::string::npos) << line;
}

TEST_F(WriterTest, WriteLineAndSuggestionBytes) {
    struct Case {
        const char* name;
        void (*write)(HomepageWriter&);
        std::string bytes;
    };
    const Case cases[] = {
        {"empty text, no line end", [](HomepageWriter& w) { w.WriteLine("", LineEnd::None); }, ""},
        {"empty line", [](HomepageWriter& w) { w.WriteLine("", LineEnd::CrLf); }, "\r\n"},
        {"pieces form one line",
         [](HomepageWriter& w) {
             w.WriteLine("<A>", LineEnd::None);
             w.WriteLine("b", LineEnd::None);
             w.WriteLine("</A>", LineEnd::CrLf);
         },
         "<A>b</A>\r\n"},
        {"suggestion", [](HomepageWriter& w) { w.WriteSuggestion("x"); },
         "\r\n<!-- ** x ** -->\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryOs scratch;
        File file;
        file.CreateReplacement(scratch, "part");
        OutputStream stream(file);
        HomepageWriter writer(wizard.answers(), stream);
        c.write(writer);
        stream.Flush();
        file.Close();
        EXPECT_EQ(scratch.files["part"], c.bytes);
        EXPECT_EQ(scratch.writeCalls, c.bytes.empty() ? 0u : 1u);
    }
}

// The header after "</HEAD>": the body tag and the headings.
TEST_F(WriterTest, HeadingsFollowTheTitlePage) {
    struct Case {
        const char* name;
        const char* subheading;
        std::int16_t center;
        std::int16_t rule;
        Lines tail;
    };
    const std::string h3Advice =
        "<!-- ** Suggestion: If you want less emphasis here you can use H3 instead ** -->";
    const Case cases[] = {
        {"both flags",
         "",
         1,
         1,
         {"<BODY>", "<CENTER>", "", "<H1>T</H1>", "", "", "<HR>", "</CENTER>"}},
        {"subheading",
         "S",
         1,
         1,
         {"<BODY>", "<CENTER>", "", "<H1>T</H1>", "", "", h3Advice, "<H2>S</H2>", "", "<HR>",
          "</CENTER>"}},
        {"blank subheading",
         "  ",
         0,
         0,
         {"<BODY>", "", "<H1>T</H1>", "", "", h3Advice, "<H2>  </H2>", ""}},
        {"no flags", "", 0, 0, {"<BODY>", "", "<H1>T</H1>", "", ""}},
        {"centred without rule",
         "",
         1,
         0,
         {"<BODY>", "<CENTER>", "", "<H1>T</H1>", "", "", "</CENTER>"}},
        {"rule without centring", "", 0, 1, {"<BODY>", "", "<H1>T</H1>", "", "", "<HR>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TitlePage& page = wizard.titlePage();
        page.title = "T";
        page.subheading = c.subheading;
        page.centerHeadings = c.center;
        page.horizontalLine = c.rule;
        const Lines lines = SplitCrLf(Written(&HomepageWriter::WriteHeader));
        ASSERT_GE(lines.size(), 11u);
        EXPECT_EQ(lines[9], "<TITLE>T</TITLE>");
        EXPECT_EQ(lines[10], "</HEAD>");
        EXPECT_EQ(Lines(lines.begin() + 11, lines.end()), c.tail);
    }
}

TEST_F(WriterTest, ColorCyclingIsARunOfTwoHundredFiftySevenTags) {
    BackgroundPage& page = wizard.backgroundPage();
    page.backgroundMode = BackgroundMode::ColorCycling;
    page.red = 1;  // the chosen colour plays no part
    page.green = 2;
    page.blue = 3;
    const Lines lines = SplitCrLf(Written(&HomepageWriter::WriteBodyTag));
    ASSERT_EQ(lines.size(), 257u);
    EXPECT_EQ(lines[0], "<BODY BGCOLOR=\"#ff80ff\">");
    EXPECT_EQ(lines[1], "</BODY>");
    EXPECT_EQ(lines[2], "<BODY BGCOLOR=\"#ff81ff\">");
    EXPECT_EQ(lines[4], "<BODY BGCOLOR=\"#fe82fe\">");
    EXPECT_EQ(lines[6], "<BODY BGCOLOR=\"#fd83fd\">");
    EXPECT_EQ(lines[254], "<BODY BGCOLOR=\"#81ff81\">");
    EXPECT_EQ(lines[255], "</BODY>");
    EXPECT_EQ(lines[256], "<BODY BGCOLOR=\"#ffffff\">");
    for (std::size_t closing = 1; closing < 256; closing += 2) {
        EXPECT_EQ(lines[closing], "</BODY>") << "line " << closing + 1;
    }
}

TEST_F(WriterTest, BodyTagFollowsTheBackgroundChoice) {
    struct Case {
        std::int16_t mode;
        std::uint16_t red, green, blue;
        const char* image;
        Lines lines;
    };
    const Case cases[] = {
        {BackgroundMode::Default, 1, 2, 3, "ME.GIF", {"<BODY>"}},
        {BackgroundMode::RgbColor, 255, 0, 128, "", {"<BODY BGCOLOR=\"#ff0080\">"}},
        {BackgroundMode::RgbColor, 0, 0, 0, "", {"<BODY BGCOLOR=\"#000000\">"}},
        {BackgroundMode::RgbColor, 255, 255, 255, "", {"<BODY BGCOLOR=\"#ffffff\">"}},
        {BackgroundMode::RgbColor, 10, 11, 171, "", {"<BODY BGCOLOR=\"#0a0bab\">"}},
        {BackgroundMode::Image, 0, 0, 0, "Back Drop.GIF", {"<BODY BACKGROUND=\"Back Drop.GIF\">"}},
        {BackgroundMode::Image, 0, 0, 0, "", {"<BODY BACKGROUND=\"\">"}},
        {-1, 0, 0, 0, "", {}},
        {4, 0, 0, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " image " << c.image);
        BackgroundPage& page = wizard.backgroundPage();
        page.backgroundMode = c.mode;
        page.red = c.red;
        page.green = c.green;
        page.blue = c.blue;
        page.backgroundImage = c.image;
        EXPECT_EQ(Written(&HomepageWriter::WriteBodyTag), JoinCrLf(c.lines));
    }
}

TEST_F(WriterTest, PageWithoutBackgroundChoiceHasNoBodyTagButTheClosingOne) {
    wizard.backgroundPage().backgroundMode = -1;
    ASSERT_EQ(WriteHomepage(wizard), 0);
    const Lines lines = SplitCrLf(os.files[kPagePath]);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[10], "</HEAD>");
    EXPECT_EQ(lines[11], "<CENTER>");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "</BODY>"), 1);
}

struct SectionCase {
    const char* name;
    void (*answer)(HomepageWizard&);
    void (HomepageWriter::*write)();
    Lines lines;
};

const std::string kPictureNote =
    "<!-- ** Note: if you move this file you'll have to move the image file as well. ** -->";
const std::string kPreAdvice =
    "<!-- ** Suggestion: If you ever need preformatted text use the PRE and /PRE tags. ** -->";
const std::string kBulletAdvice =
    "<!-- ** Suggestion: You can add additional bullet items by copying the examples. ** -->";
const std::string kLinkAdvice =
    "<!-- ** Suggestion: Add additional links simply by copying the examples below. ** -->";
const std::string kMailAdvice =
    "<!-- ** Most browsers recognize the mailto: tag. If not, users still see your address. ** "
    "-->";

const SectionCase kSectionCases[] = {
    {"picture",
     [](HomepageWizard& w) {
         w.picturePage().includePicture = 1;
         w.picturePage().picturePath = "ME.GIF";
     },
     &HomepageWriter::WritePicture,
     {"", "", kPictureNote, "<IMG SRC=\"ME.GIF\" alt=\"[IMAGE]\">"}},
    {"centred picture",
     [](HomepageWizard& w) {
         w.picturePage().includePicture = 1;
         w.picturePage().centerPicture = 1;
         w.picturePage().picturePath = "a b.gif";
     },
     &HomepageWriter::WritePicture,
     {"", "<CENTER>", "", kPictureNote, "<IMG SRC=\"a b.gif\" alt=\"[IMAGE]\">", "</CENTER>"}},
    {"picture not included",
     [](HomepageWizard& w) {
         w.picturePage().centerPicture = 1;
         w.picturePage().picturePath = "ME.GIF";
     },
     &HomepageWriter::WritePicture,
     {}},
    {"empty paragraph",
     [](HomepageWizard& w) { w.paragraphPage().includeParagraph = 1; },
     &HomepageWriter::WriteParagraph,
     {"", "", kPreAdvice, "<P>", ""}},
    {"paragraph with its line breaks and mark-up",
     [](HomepageWizard& w) {
         w.paragraphPage().includeParagraph = 1;
         w.paragraphPage().paragraphText = "one <b>&amp;</b>\r\ntwo \"2\"";
     },
     &HomepageWriter::WriteParagraph,
     {"", "", kPreAdvice, "<P>", "one <b>&amp;</b>", "two \"2\""}},
    {"paragraph not included",
     [](HomepageWizard& w) { w.paragraphPage().paragraphText = "text"; },
     &HomepageWriter::WriteParagraph,
     {}},
    {"bullets without title",
     [](HomepageWizard& w) {
         w.bulletsPage().bulletItems = {"first", "second"};
     },
     &HomepageWriter::WriteBulletList,
     {"", kBulletAdvice, "<UL>", "<LI>first", "<LI>second", "</UL>"}},
    {"bullets with title",
     [](HomepageWizard& w) {
         w.bulletsPage().listTitle = "Things";
         w.bulletsPage().bulletItems = {"only"};
     },
     &HomepageWriter::WriteBulletList,
     {"<H3>Things</H3>", "", "", kBulletAdvice, "<UL>", "<LI>only", "</UL>"}},
    {"title without bullets",
     [](HomepageWizard& w) { w.bulletsPage().listTitle = "Things"; },
     &HomepageWriter::WriteBulletList,
     {}},
    {"no links", [](HomepageWizard&) {}, &HomepageWriter::WriteLinks, {}},
    {"only link 3",
     [](HomepageWizard& w) {
         w.linksPage().linkTitle3 = "Three";
         w.linksPage().linkUrl3 = "http://3.example/";
     },
     &HomepageWriter::WriteLinks,
     {"<A HREF=\"http://3.example/\">Three</A><BR>"}},
    {"link 1 without URL",
     [](HomepageWizard& w) { w.linksPage().linkTitle1 = "One"; },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>"}},
    {"link 2 without URL",
     [](HomepageWizard& w) { w.linksPage().linkTitle2 = "Two"; },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>"}},
    {"URLs without titles",
     [](HomepageWizard& w) {
         w.linksPage().linkUrl1 = "http://1.example/";
         w.linksPage().linkUrl2 = "http://2.example/";
     },
     &HomepageWriter::WriteLinks,
     {}},
    {"links 1 and 4",
     [](HomepageWizard& w) {
         w.linksPage().linkTitle1 = "One";
         w.linksPage().linkUrl1 = "http://1.example/";
         w.linksPage().linkTitle4 = "Four & more";
         w.linksPage().linkUrl4 = "http://4.example/?a=1&b=2";
     },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>", "", kLinkAdvice, "<A HREF=\"http://1.example/\">One</A><BR>",
      "<A HREF=\"http://4.example/?a=1&b=2\">Four & more</A><BR>"}},
    {"link 2 complete, link 1 without URL",
     [](HomepageWizard& w) {
         w.linksPage().linkTitle1 = "One";
         w.linksPage().linkTitle2 = "Two";
         w.linksPage().linkUrl2 = "http://2.example/";
     },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>", "<A HREF=\"http://2.example/\">Two</A><BR>"}},
    {"e-mail address without the box",
     [](HomepageWizard& w) { w.emailPage().emailAddress = "ann@example.com"; },
     &HomepageWriter::WriteEmailLink,
     {}},
    {"e-mail box without an address",
     [](HomepageWizard& w) { w.emailPage().includeEmail = 1; },
     &HomepageWriter::WriteEmailLink,
     {}},
    {"e-mail link",
     [](HomepageWizard& w) {
         w.emailPage().includeEmail = 1;
         w.emailPage().emailAddress = "ann@example.com";
     },
     &HomepageWriter::WriteEmailLink,
     {"", "<HR>", "", kMailAdvice,
      "You can reach me by e-mail at: "
      "<a href=\"mailto:ann@example.com\">ann@example.com</a>"}},
};

TEST(WriterSectionTest, EachSectionWritesItsAnswers) {
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.name);
        MemoryOs os;
        FakeUi ui;
        Platform platform{ui, os};
        HomepageWizard wizard(platform);
        c.answer(wizard);
        File file;
        file.CreateReplacement(os, "part");
        OutputStream stream(file);
        HomepageWriter writer(wizard.answers(), stream);
        (writer.*c.write)();
        stream.Flush();
        file.Close();
        EXPECT_EQ(os.files["part"], JoinCrLf(c.lines));
    }
}

struct FavoriteRow {
    int rowId;
    const char* title;
};

// The rows in the order of the page, with their fixed titles.
const FavoriteRow kFavoriteRows[] = {
    {12, "Yahoo"},
    {20, "WEB Crawler"},
    {23, "Guide to Writing HTML"},
    {19, "NCSA What's New"},
    {14, "Dilbert"},
    {15, "PC Magazine"},
    {16, "The Whitehouse"},
    {17, "Stock Market Quotes"},
};

TEST_F(WriterTest, FavoriteLinksAreEightRowsInPageOrder) {
    const Lines lines = SplitCrLf(Written(&HomepageWriter::WriteFavoriteLinks));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "<H3>Quillmaker's Favorite Links</H3>");
    for (std::size_t i = 0; i < std::size(kFavoriteRows); ++i) {
        const FavoriteRow& row = kFavoriteRows[i];
        SCOPED_TRACE(row.title);
        const std::string link = lines[i + 2];
        ASSERT_TRUE(link.starts_with("<A HREF=\"")) << link;
        const std::string tail = std::string("\">") + row.title + "</A><BR>";
        ASSERT_TRUE(link.ends_with(tail)) << link;
        const std::string url = link.substr(9, link.size() - 9 - tail.size());
        EXPECT_FALSE(url.empty());
        EXPECT_EQ(LoadString(row.rowId), row.title + std::string("|") + url);
    }
}

TEST_F(WriterTest, FavoriteLinksFollowTheirAdviceWhenChosen) {
    wizard.linksPage().includeFavorites = 1;
    const Lines lines = SplitCrLf(Written(&HomepageWriter::WriteLinks));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{"", "",
                     "<!-- ** Suggestion: You can delete this if you no longer want them. "
                     "** -->",
                     "", "<H3>Quillmaker's Favorite Links</H3>"}));
}

TEST_F(WriterTest, FooterCarriesTheVersionLinkAndTheMakers) {
    const Lines expected = {
        "",
        "<HR>",
        "This page was created using ",
        VersionLinkLine(),
        "<I>" + LoadString(IDS_MAKERS) + "</I>",
        "</BODY>",
        "</HTML>",
    };
    EXPECT_EQ(Written(&HomepageWriter::WriteFooter), JoinCrLf(expected));
}

TEST(SplitLinkRowTest, SplitsAtTheFirstBar) {
    struct Case {
        const char* row;
        const char* title;
        const char* url;
    };
    const Case cases[] = {
        {"Yahoo|http://www.yahoo.com/", "Yahoo", "http://www.yahoo.com/"},
        {"A|http://a.example/?x|y", "A", "http://a.example/?x|y"},
        {"|http://a.example/", "", "http://a.example/"},
        {"Title|", "Title", ""},
        {"No bar", "No bar", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const LinkRow row = SplitLinkRow(c.row);
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.url, c.url);
    }
}

TEST_F(WriterTest, FileThatCannotBeCreatedIsReported) {
    os.unopenable.insert(kPagePath);
    ui.boxAnswers.push_back(IDOK);
    EXPECT_EQ(WriteHomepage(wizard), 1);
    ExpectAbandoned();
    EXPECT_FALSE(os.files.contains(kPagePath));
    EXPECT_EQ(os.writeCalls, 0u);
}

TEST_F(WriterTest, AFailedWriteWarnsAndLeavesAnExistingPageWhole) {
    for (const test::WriteFault& fault : test::WriteFaults()) {
        SCOPED_TRACE(fault.name);
        MemoryOs faulty;
        FakeUi faultyUi;
        Platform faultyPlatform{faultyUi, faulty};
        HomepageWizard faultyWizard(faultyPlatform);
        faultyWizard.completePage().outputFile = kPagePath;
        // Long enough to go out in more than one write.
        faultyWizard.paragraphPage().includeParagraph = 1;
        faultyWizard.paragraphPage().paragraphText = std::string(40'000, 'p');
        faulty.files[kPagePath] = "the page as it was";
        fault.inject(faulty, kPagePath);
        faultyUi.boxAnswers.push_back(IDOK);

        EXPECT_EQ(WriteHomepage(faultyWizard), 1);
        ASSERT_EQ(faultyUi.boxes.size(), 1u);
        EXPECT_EQ(faultyUi.boxes[0].text, kWriteError);
        EXPECT_EQ(faultyUi.boxes[0].caption, kWriteErrorCaption);
        EXPECT_EQ(faulty.files[kPagePath], "the page as it was");
        EXPECT_TRUE(faulty.Leftovers().empty());
        EXPECT_FALSE(faultyWizard.output().IsOpen());
        EXPECT_EQ(faulty.openFiles, 0u);
    }
}

TEST_F(WriterTest, AFailedWriteLeavesNoNewPage) {
    os.failingWriteCall = 1;  // a default page goes out in its final flush
    ui.boxAnswers.push_back(IDOK);
    EXPECT_EQ(WriteHomepage(wizard), 1);
    ExpectAbandoned();
    EXPECT_FALSE(os.files.contains(kPagePath));
    EXPECT_TRUE(os.Leftovers().empty());
}

TEST_F(WriterTest, RunningOutOfMemoryIsReported) {
    os.failingWriteCall = 1;
    os.writeFailure = std::make_exception_ptr(std::bad_alloc());
    ui.boxAnswers.push_back(IDOK);
    EXPECT_EQ(WriteHomepage(wizard), 1);
    ExpectAbandoned();
}

TEST_F(WriterTest, AnotherNameWorksAfterAFailure) {
    os.unopenable.insert(kPagePath);
    ui.boxAnswers.push_back(IDOK);
    ASSERT_EQ(WriteHomepage(wizard), 1);

    wizard.completePage().outputFile = "C:\\WEB\\OTHER.HTM";
    EXPECT_EQ(WriteHomepage(wizard), 0);
    EXPECT_EQ(os.files["C:\\WEB\\OTHER.HTM"], HealthyPage());
    EXPECT_EQ(ui.boxes.size(), 1u);
}

}  // namespace
}  // namespace qm
