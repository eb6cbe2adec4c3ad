#include "answers/HomepageAnswers.h"
#include "resources/ResourceIds.h"
#include "shell/File.h"
#include "shell/Platform.h"
#include "shell/Strings.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"
#include "support/WriteFaults.h"
#include "writer/FavoriteLinks.h"
#include "writer/HomepageWriter.h"
#include "writer/OutputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::FakeUi;
using test::MemoryOs;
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

// What a writer of `answers` puts into a file of its own on a healthy disk.
std::string WriteWith(const HomepageAnswers& answers,
                      const std::function<void(HomepageWriter&)>& write) {
    MemoryOs scratch;
    File file;
    file.CreateReplacement(scratch, "part");
    OutputStream stream(file);
    HomepageWriter writer(answers, stream);
    write(writer);
    stream.Flush();
    file.Close();
    return scratch.files["part"];
}

// The most writes that a page may take: one for every 8 of its lines or every 4 KiB of it,
// whichever allows more, and two besides. Generous; a page written a line or a character at a
// time goes well beyond it, and takes a slow disk or a network drive that much longer.
std::size_t WritesAPageMayTake(const std::string& page) {
    std::size_t lines = 0;
    for (std::size_t at = page.find("\r\n"); at != std::string::npos;
         at = page.find("\r\n", at + 2)) {
        ++lines;
    }
    return std::max(lines / 8, page.size() / 4096) + 2;
}

// The answers as the pages leave them when every page is passed with Next.
HomepageAnswers PassedWithNext() {
    HomepageAnswers answers;
    answers.title.centerHeadings = true;
    answers.title.horizontalLine = true;
    answers.background.backgroundMode = BackgroundMode::Default;
    answers.background.red = 255;
    answers.background.green = 255;
    answers.background.blue = 255;
    answers.complete.outputFile = kPagePath;
    return answers;
}

class WriterTest : public ::testing::Test {
protected:
    // Writes the page for the answers into the output file, as the wizard does after Done.
    bool Write() { return WriteHomepage(answers, output, platform); }

    // What one part writer writes, on its own.
    std::string Written(void (HomepageWriter::*write)()) { return WriteWith(answers, write); }

    // The whole page for the current answers, written to a healthy disk.
    std::string HealthyPage() { return Written(&HomepageWriter::WriteDocument); }

    void ExpectWriteWarning() {
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, kWriteError);
        EXPECT_EQ(ui.boxes[0].caption, kWriteErrorCaption);
        EXPECT_EQ(ui.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(ui.boxes[0].buttons, BoxButtons::Ok);
    }

    void ExpectAbandoned() {
        ExpectWriteWarning();
        EXPECT_FALSE(output.IsOpen());
        EXPECT_EQ(os.openFiles, 0u);
    }

    // Turns every section on, with a paragraph of `paragraphSize` bytes.
    void IncludeEverySection(std::size_t paragraphSize = 20) {
        answers.title.title = "Ann's page";
        answers.title.subheading = "Hello";
        answers.background.backgroundMode = BackgroundMode::ColorCycling;
        answers.picture.includePicture = true;
        answers.picture.picturePath = "ME.GIF";
        answers.paragraph.includeParagraph = true;
        answers.paragraph.paragraphText = std::string(paragraphSize, 'p');
        answers.bullets.bulletItems = {"one", "two"};
        answers.links.links[0] = {"Mine", "http://mine.example/"};
        answers.links.includeFavorites = true;
        answers.email.includeEmail = true;
        answers.email.emailAddress = "ann@example.com";
    }

    MemoryOs os;
    FakeUi ui;
    Platform platform{ui, os};
    File output;
    HomepageAnswers answers = PassedWithNext();
};

TEST_F(WriterTest, DefaultPageIsTheTwentySixLinesOfTheFrame) {
    const std::string rule = "<!===================================================>";
    const std::string address = LoadString(IDS_BOX_ADDRESS);
    const std::string makers = LoadString(IDS_MAKERS);
    ASSERT_EQ(rule, "<!" + std::string(51, '=') + ">");

    ASSERT_TRUE(Write());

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

TEST_F(WriterTest, SuccessPutsTheWholePageInPlace) {
    os.files[kPagePath] = "an older page";
    ASSERT_TRUE(Write());
    EXPECT_EQ(os.files[kPagePath], HealthyPage());
    EXPECT_EQ(os.renamed.count(kPagePath), 1u);
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(os.openFiles, 0u);
    EXPECT_TRUE(os.Leftovers().empty());
}

TEST_F(WriterTest, APageArrivesWholeInAFewWritesNotOneALine) {
    struct Case {
        const char* name;
        bool everySection;
        std::size_t paragraphSize;
    };
    const Case cases[] = {
        {"the default page", false, 0},
        {"every section", true, 20},
        {"a paragraph of 100,000 bytes", true, 100'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryOs healthy;
        FakeUi healthyUi;
        Platform healthyPlatform{healthyUi, healthy};
        File healthyOutput;
        answers = PassedWithNext();
        if (c.everySection) IncludeEverySection(c.paragraphSize);
        ASSERT_TRUE(WriteHomepage(answers, healthyOutput, healthyPlatform));
        const std::string& written = healthy.files[kPagePath];
        EXPECT_EQ(written, HealthyPage());
        EXPECT_TRUE(written.ends_with("</BODY>\r\n</HTML>\r\n"));
        if (c.everySection) {
            EXPECT_NE(written.find("<P>\r\n" + std::string(c.paragraphSize, 'p') + "\r\n"),
                      std::string::npos);
        }
        EXPECT_LE(healthy.writeCalls, WritesAPageMayTake(written)) << written.size() << " bytes";
    }
}

TEST_F(WriterTest, EachRunWritesTheFileAgainFromItsFirstByte) {
    ASSERT_TRUE(Write());
    const std::string first = os.files[kPagePath];
    ASSERT_TRUE(Write());
    EXPECT_EQ(os.files[kPagePath], first);
    EXPECT_EQ(os.renamed.count(kPagePath), 2u);
}

TEST_F(WriterTest, SectionsStandInPageOrder) {
    IncludeEverySection();
    ASSERT_TRUE(Write());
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
    answers.title.title = title;
    const Lines lines = SplitCrLf(Written(&HomepageWriter::WriteHeader));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[9], "<TITLE>" + title + "</TITLE>");
    EXPECT_EQ(lines[14], "<H1>" + title + "</H1>");
}

TEST_F(WriterTest, EveryCharacterOutsideAsciiIsANumericCharacterReference) {
    IncludeEverySection();
    answers.title.title = "Caf\xC3\xA9 \xE2\x82\xAC";                        // UTF-8
    answers.title.subheading = "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";  // CJK, emoji
    answers.background.backgroundMode = BackgroundMode::Image;
    answers.background.backgroundImage = "fond \xE9t\xE9.gif";  // Windows-1252 bytes
    answers.picture.picturePath = "moi \xC3\xA9t\xC3\xA9.gif";
    answers.paragraph.paragraphText = "caf\xC3\xA9 \xE9t\xE9\r\n\x81";
    answers.bullets.bulletItems = {"\xC5\x93uvre"};
    answers.links.links[0].title = "Z\xC3\xBCrich";
    answers.email.emailAddress = "j\xC3\xB6rg@example.com";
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
        EXPECT_EQ(WriteWith(answers, c.write), c.bytes);
    }
}

// The header after "</HEAD>": the body tag and the headings.
TEST_F(WriterTest, HeadingsFollowTheTitlePage) {
    struct Case {
        const char* name;
        const char* subheading;
        bool center;
        bool rule;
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
        TitleAnswers& page = answers.title;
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
    BackgroundAnswers& page = answers.background;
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
        BackgroundMode mode;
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
        {BackgroundMode::None, 0, 0, 0, "", {}},
        {BackgroundMode{4}, 0, 0, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " image " << c.image);
        BackgroundAnswers& page = answers.background;
        page.backgroundMode = c.mode;
        page.red = c.red;
        page.green = c.green;
        page.blue = c.blue;
        page.backgroundImage = c.image;
        EXPECT_EQ(Written(&HomepageWriter::WriteBodyTag), JoinCrLf(c.lines));
    }
}

TEST_F(WriterTest, PageWithoutBackgroundChoiceHasNoBodyTagButTheClosingOne) {
    answers.background.backgroundMode = BackgroundMode::None;
    ASSERT_TRUE(Write());
    const Lines lines = SplitCrLf(os.files[kPagePath]);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[10], "</HEAD>");
    EXPECT_EQ(lines[11], "<CENTER>");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "</BODY>"), 1);
}

struct SectionCase {
    const char* name;
    void (*answer)(HomepageAnswers&);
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
     [](HomepageAnswers& a) {
         a.picture.includePicture = true;
         a.picture.picturePath = "ME.GIF";
     },
     &HomepageWriter::WritePicture,
     {"", "", kPictureNote, "<IMG SRC=\"ME.GIF\" alt=\"[IMAGE]\">"}},
    {"centred picture",
     [](HomepageAnswers& a) {
         a.picture.includePicture = true;
         a.picture.centerPicture = true;
         a.picture.picturePath = "a b.gif";
     },
     &HomepageWriter::WritePicture,
     {"", "<CENTER>", "", kPictureNote, "<IMG SRC=\"a b.gif\" alt=\"[IMAGE]\">", "</CENTER>"}},
    {"picture not included",
     [](HomepageAnswers& a) {
         a.picture.centerPicture = true;
         a.picture.picturePath = "ME.GIF";
     },
     &HomepageWriter::WritePicture,
     {}},
    {"empty paragraph",
     [](HomepageAnswers& a) { a.paragraph.includeParagraph = true; },
     &HomepageWriter::WriteParagraph,
     {"", "", kPreAdvice, "<P>", ""}},
    {"paragraph with its line breaks and mark-up",
     [](HomepageAnswers& a) {
         a.paragraph.includeParagraph = true;
         a.paragraph.paragraphText = "one <b>&amp;</b>\r\ntwo \"2\"";
     },
     &HomepageWriter::WriteParagraph,
     {"", "", kPreAdvice, "<P>", "one <b>&amp;</b>", "two \"2\""}},
    {"paragraph not included",
     [](HomepageAnswers& a) { a.paragraph.paragraphText = "text"; },
     &HomepageWriter::WriteParagraph,
     {}},
    {"bullets without title",
     [](HomepageAnswers& a) {
         a.bullets.bulletItems = {"first", "second"};
     },
     &HomepageWriter::WriteBulletList,
     {"", kBulletAdvice, "<UL>", "<LI>first", "<LI>second", "</UL>"}},
    {"bullets with title",
     [](HomepageAnswers& a) {
         a.bullets.listTitle = "Things";
         a.bullets.bulletItems = {"only"};
     },
     &HomepageWriter::WriteBulletList,
     {"<H3>Things</H3>", "", "", kBulletAdvice, "<UL>", "<LI>only", "</UL>"}},
    {"title without bullets",
     [](HomepageAnswers& a) { a.bullets.listTitle = "Things"; },
     &HomepageWriter::WriteBulletList,
     {}},
    {"no links", [](HomepageAnswers&) {}, &HomepageWriter::WriteLinks, {}},
    {"only link 3",
     [](HomepageAnswers& a) {
         a.links.links[2].title = "Three";
         a.links.links[2].url = "http://3.example/";
     },
     &HomepageWriter::WriteLinks,
     {"<A HREF=\"http://3.example/\">Three</A><BR>"}},
    {"link 1 without URL",
     [](HomepageAnswers& a) { a.links.links[0].title = "One"; },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>"}},
    {"link 2 without URL",
     [](HomepageAnswers& a) { a.links.links[1].title = "Two"; },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>"}},
    {"URLs without titles",
     [](HomepageAnswers& a) {
         a.links.links[0].url = "http://1.example/";
         a.links.links[1].url = "http://2.example/";
     },
     &HomepageWriter::WriteLinks,
     {}},
    {"links 1 and 4",
     [](HomepageAnswers& a) {
         a.links.links[0].title = "One";
         a.links.links[0].url = "http://1.example/";
         a.links.links[3].title = "Four & more";
         a.links.links[3].url = "http://4.example/?a=1&b=2";
     },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>", "", kLinkAdvice, "<A HREF=\"http://1.example/\">One</A><BR>",
      "<A HREF=\"http://4.example/?a=1&b=2\">Four & more</A><BR>"}},
    {"link 2 complete, link 1 without URL",
     [](HomepageAnswers& a) {
         a.links.links[0].title = "One";
         a.links.links[1].title = "Two";
         a.links.links[1].url = "http://2.example/";
     },
     &HomepageWriter::WriteLinks,
     {"", "<H3>Favorite Links</H3>", "<A HREF=\"http://2.example/\">Two</A><BR>"}},
    {"e-mail address without the box",
     [](HomepageAnswers& a) { a.email.emailAddress = "ann@example.com"; },
     &HomepageWriter::WriteEmailLink,
     {}},
    {"e-mail box without an address",
     [](HomepageAnswers& a) { a.email.includeEmail = true; },
     &HomepageWriter::WriteEmailLink,
     {}},
    {"e-mail link",
     [](HomepageAnswers& a) {
         a.email.includeEmail = true;
         a.email.emailAddress = "ann@example.com";
     },
     &HomepageWriter::WriteEmailLink,
     {"", "<HR>", "", kMailAdvice,
      "You can reach me by e-mail at: "
      "<a href=\"mailto:ann@example.com\">ann@example.com</a>"}},
};

TEST(WriterSectionTest, EachSectionWritesItsAnswers) {
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.name);
        HomepageAnswers answers;
        c.answer(answers);
        EXPECT_EQ(WriteWith(answers, c.write), JoinCrLf(c.lines));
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
    answers.links.includeFavorites = true;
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
    EXPECT_FALSE(Write());
    ExpectAbandoned();
    EXPECT_FALSE(os.files.contains(kPagePath));
    EXPECT_TRUE(os.Leftovers().empty());
}

TEST_F(WriterTest, AFailedWriteWarnsAndLeavesAnExistingPageWhole) {
    for (const test::WriteFault& fault : test::WriteFaults()) {
        SCOPED_TRACE(fault.name);
        MemoryOs faulty;
        FakeUi faultyUi;
        Platform faultyPlatform{faultyUi, faulty};
        File faultyOutput;
        HomepageAnswers longPage = PassedWithNext();
        // Long enough to go out in more than one write.
        longPage.paragraph.includeParagraph = true;
        longPage.paragraph.paragraphText = std::string(40'000, 'p');
        faulty.files[kPagePath] = "the page as it was";
        fault.inject(faulty, kPagePath);
        faultyUi.boxAnswers.push_back(IDOK);

        EXPECT_FALSE(WriteHomepage(longPage, faultyOutput, faultyPlatform));
        ASSERT_EQ(faultyUi.boxes.size(), 1u);
        EXPECT_EQ(faultyUi.boxes[0].text, kWriteError);
        EXPECT_EQ(faultyUi.boxes[0].caption, kWriteErrorCaption);
        EXPECT_EQ(faulty.files[kPagePath], "the page as it was");
        EXPECT_TRUE(faulty.Leftovers().empty());
        EXPECT_FALSE(faultyOutput.IsOpen());
        EXPECT_EQ(faulty.openFiles, 0u);
    }
}

TEST_F(WriterTest, AFailedWriteLeavesNoNewPage) {
    os.failingWriteCall = 1;  // however many writes the page takes, the first fails
    ui.boxAnswers.push_back(IDOK);
    EXPECT_FALSE(Write());
    ExpectAbandoned();
    EXPECT_FALSE(os.files.contains(kPagePath));
    EXPECT_TRUE(os.Leftovers().empty());
}

TEST_F(WriterTest, RunningOutOfMemoryIsReported) {
    os.failingWriteCall = 1;
    os.writeFailure = std::make_exception_ptr(std::bad_alloc());
    ui.boxAnswers.push_back(IDOK);
    EXPECT_FALSE(Write());
    ExpectAbandoned();
}

TEST_F(WriterTest, AnotherNameWorksAfterAFailure) {
    os.unopenable.insert(kPagePath);
    ui.boxAnswers.push_back(IDOK);
    ASSERT_FALSE(Write());

    answers.complete.outputFile = "C:\\WEB\\OTHER.HTM";
    EXPECT_TRUE(Write());
    EXPECT_EQ(os.files["C:\\WEB\\OTHER.HTM"], HealthyPage());
    EXPECT_EQ(ui.boxes.size(), 1u);
}

}  // namespace
}  // namespace qm
