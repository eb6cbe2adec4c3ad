#include "shell/PathRules.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

const PathRules& Dos = PathRules::Dos();
const PathRules& Windows = PathRules::Windows();
const PathRules& Posix = PathRules::Posix();

struct SplitCase {
    const PathRules& rules;
    std::string path;
    std::string directory;
    std::string fileName;
};

TEST(PathRulesTest, SplitsAtTheLastSeparatorAfterAnyDrive) {
    const SplitCase cases[] = {
        {Dos, "C:\\PICS\\ME.GIF", "C:\\PICS\\", "ME.GIF"},
        {Dos, "ME.GIF", "", "ME.GIF"},
        {Dos, "C:ME.GIF", "C:", "ME.GIF"},
        {Dos, "C:", "C:", ""},
        {Dos, "C:\\", "C:\\", ""},
        {Dos, "C:/pics/me.gif", "C:/pics/", "me.gif"},
        {Dos, "C:\\a/b\\c.d.gif", "C:\\a/b\\", "c.d.gif"},
        {Dos, "\\pics\\me.gif", "\\pics\\", "me.gif"},
        {Dos, "pics\\me", "pics\\", "me"},
        // A colon elsewhere is no drive.
        {Dos, "ab:c\\d.gif", "ab:c\\", "d.gif"},
        {Windows, "C:\\PICS\\ME.GIF", "C:\\PICS\\", "ME.GIF"},
        {Windows, "\\\\server\\share\\me.gif", "\\\\server\\share\\", "me.gif"},
        {Windows, "\\\\?\\C:\\pics\\me.gif", "\\\\?\\C:\\pics\\", "me.gif"},
        {Posix, "/home/me/ME.GIF", "/home/me/", "ME.GIF"},
        {Posix, "ME.GIF", "", "ME.GIF"},
        {Posix, "/ME.GIF", "/", "ME.GIF"},
        // Backslashes and drives mean nothing here.
        {Posix, "C:\\PICS\\ME.GIF", "", "C:\\PICS\\ME.GIF"},
        {Posix, "C:ME.GIF", "", "C:ME.GIF"},
    };
    for (const SplitCase& c : cases) {
        const PathParts parts = c.rules.Split(c.path);
        EXPECT_EQ(parts.directory, c.directory) << c.path;
        EXPECT_EQ(parts.fileName, c.fileName) << c.path;
    }
}

TEST(PathRulesTest, DosSplitCutsDirectoryNameAndExtensionEachTo255Characters) {
    const std::string longDirectory(300, 'd');
    const std::string longName(300, 'n');
    const std::string longExtension = "." + std::string(299, 'e');
    const PathParts parts = Dos.Split("C:\\" + longDirectory + "\\" + longName + longExtension);
    EXPECT_EQ(parts.directory, "C:" + ("\\" + longDirectory).substr(0, 255));
    EXPECT_EQ(parts.fileName, longName.substr(0, 255) + longExtension.substr(0, 255));
    // Without an extension the name alone is cut.
    EXPECT_EQ(Dos.Split(longName).fileName, longName.substr(0, 255));
    // The cut counts characters, so that no UTF-8 letter is cut in two.
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(Dos.Split(accented).fileName, accented.substr(0, 2 * 255));
}

// Windows itself takes paths far longer than DOS did: two folders that differ only after their
// 255th character are two folders, and a name keeps all its characters.
TEST(PathRulesTest, WindowsSplitCutsNothing) {
    const std::string first = "C:\\" + std::string(300, 'd') + "1\\";
    const std::string second = "C:\\" + std::string(300, 'd') + "2\\";
    const std::string longName = std::string(300, 'n') + "." + std::string(299, 'e');
    EXPECT_EQ(Windows.Split(first + longName).directory, first);
    EXPECT_EQ(Windows.Split(first + longName).fileName, longName);
    EXPECT_NE(Windows.ComparableDirectory(Windows.Split(first + "a.htm").directory),
              Windows.ComparableDirectory(Windows.Split(second + "a.htm").directory));
}

TEST(PathRulesTest, PosixSplitCutsNothing) {
    const std::string longDirectory = "/" + std::string(300, 'd') + "/";
    const std::string longName = std::string(300, 'n') + "." + std::string(299, 'e');
    const PathParts parts = Posix.Split(longDirectory + longName);
    EXPECT_EQ(parts.directory, longDirectory);
    EXPECT_EQ(parts.fileName, longName);
    // Two folders that differ only after their 255th character are two folders.
    const std::string first = Posix.Split("/" + std::string(300, 'd') + "1/a.htm").directory;
    const std::string second = Posix.Split("/" + std::string(300, 'd') + "2/a.htm").directory;
    EXPECT_NE(Posix.ComparableDirectory(first), Posix.ComparableDirectory(second));
    // Under DOS both are cut to the same 255 characters, as DOS did.
    EXPECT_EQ(Dos.ComparableDirectory(Dos.Split("C:" + first).directory),
              Dos.ComparableDirectory(Dos.Split("C:" + second).directory));
}

TEST(PathRulesTest, FullPaths) {
    EXPECT_TRUE(Dos.IsFullPath("C:\\WEB\\homepage.htm"));
    EXPECT_TRUE(Dos.IsFullPath("D:\\site\\index.htm"));
    EXPECT_TRUE(Dos.IsFullPath("x C:\\a"));  // ":\" anywhere counts
    EXPECT_FALSE(Dos.IsFullPath("homepage.htm"));
    EXPECT_FALSE(Dos.IsFullPath("\\pages\\a.htm"));
    EXPECT_FALSE(Dos.IsFullPath("C:a.htm"));
    EXPECT_FALSE(Dos.IsFullPath("C:/web/a.htm"));
    EXPECT_FALSE(Dos.IsFullPath(""));
    // A share and the "\\?\" form are full paths on Windows itself, never on the DOS drives.
    for (const char* share : {"\\\\server\\share\\a.htm", "\\\\?\\C:\\web\\a.htm",
                              "\\\\?\\UNC\\server\\share\\a.htm"}) {
        EXPECT_TRUE(Windows.IsFullPath(share)) << share;
    }
    EXPECT_FALSE(Dos.IsFullPath("\\\\server\\share\\a.htm"));
    EXPECT_TRUE(Windows.IsFullPath("C:\\WEB\\homepage.htm"));
    EXPECT_FALSE(Windows.IsFullPath("\\pages\\a.htm"));
    EXPECT_FALSE(Windows.IsFullPath("C:a.htm"));
    EXPECT_FALSE(Windows.IsFullPath("homepage.htm"));

    EXPECT_TRUE(Posix.IsFullPath("/home/me/homepage.htm"));
    EXPECT_TRUE(Posix.IsFullPath("/"));
    EXPECT_FALSE(Posix.IsFullPath("homepage.htm"));
    EXPECT_FALSE(Posix.IsFullPath("C:\\WEB\\homepage.htm"));
    EXPECT_FALSE(Posix.IsFullPath(""));
}

struct JoinCase {
    const PathRules& rules;
    std::string directory;
    std::string name;
    std::string joined;
};

TEST(PathRulesTest, JoinPathPutsExactlyOneSeparatorBetween) {
    const JoinCase cases[] = {
        {Dos, "C:\\SITE", "homepage.htm", "C:\\SITE\\homepage.htm"},
        {Dos, "C:\\", "homepage.htm", "C:\\homepage.htm"},
        {Dos, "C:\\SITE", "\\pages\\a.htm", "C:\\SITE\\pages\\a.htm"},
        {Dos, "C:\\", "\\pages\\a.htm", "C:\\pages\\a.htm"},
        {Dos, "C:\\SITE", "C:a.htm", "C:\\SITE\\C:a.htm"},
        {Dos, "C:\\SITE", "", "C:\\SITE"},
        // Only a backslash counts as the separator.
        {Dos, "C:\\SITE", "/a.htm", "C:\\SITE\\/a.htm"},
        {Posix, "/site", "homepage.htm", "/site/homepage.htm"},
        {Posix, "/", "homepage.htm", "/homepage.htm"},
        {Posix, "/site", "/pages/a.htm", "/site/pages/a.htm"},
        {Posix, "/", "/pages/a.htm", "/pages/a.htm"},
        {Posix, "/site", "", "/site"},
        {Posix, "/site", "\\a.htm", "/site/\\a.htm"},
    };
    for (const JoinCase& c : cases) {
        std::string directory = c.directory;
        c.rules.JoinPath(directory, c.name);
        EXPECT_EQ(directory, c.joined) << c.directory << " + " << c.name;
    }
}

TEST(PathRulesTest, DosDirectoriesCompareLowerCasedPosixOnesUnchanged) {
    EXPECT_EQ(Dos.ComparableDirectory("C:\\Web\\"), "c:\\web\\");
    EXPECT_EQ(Dos.ComparableDirectory("C:\\\xC9T\xC9\\"), "c:\\\xE9t\xE9\\");
    EXPECT_EQ(Windows.ComparableDirectory("\\\\Server\\Web\\"), "\\\\server\\web\\");
    EXPECT_EQ(Posix.ComparableDirectory("/home/Me/Web/"), "/home/Me/Web/");
    EXPECT_EQ(Posix.ComparableDirectory("/\xC9T\xC9/"), "/\xC9T\xC9/");
}

TEST(PathRulesTest, ANameWithoutExtensionGetsTheDefaultSuffixInTheSystemsCase) {
    struct SuffixCase {
        const PathRules& rules;
        const char* defaultExtension;
        const char* suffix;
    };
    const SuffixCase cases[] = {
        {Dos, "*.HTM", "HTM"},   {Dos, "*.GIF", "GIF"}, {Posix, "*.HTM", "htm"},
        {Posix, "*.TXT", "txt"}, {Posix, "htm", "htm"},
    };
    for (const SuffixCase& c : cases) {
        EXPECT_EQ(c.rules.DefaultSuffix(c.defaultExtension), c.suffix) << c.defaultExtension;
    }
}

struct LowerCase {
    std::string text;
    std::string lower;
};

TEST(PathRulesTest, AnsiLowerFollowsWindows1252CharacterByCharacter) {
    const LowerCase cases[] = {
        {"AZ", "az"},
        // Capitals read by Windows-1252, each a byte, become the byte of their small letter.
        {"\xC0 \xC9 \xD6 \xD8 \xDE \x8A \x8C \x8E \x9F",
         "\xE0 \xE9 \xF6 \xF8 \xFE \x9A \x9C \x9E \xFF"},
        // The same letters in UTF-8 stay UTF-8: the rule applies to letters, not to bytes.
        {"\xC3\x80\xC3\x89\xC3\x96\xC3\x98\xC3\x9E", "\xC3\xA0\xC3\xA9\xC3\xB6\xC3\xB8\xC3\xBE"},
        {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"},
        // Both kinds side by side in one text.
        {"C:\\\xC3\x89T\xC9\\", "c:\\\xC3\xA9t\xE9\\"},
        // Small letters, the multiplication sign, sharp s, digits, punctuation, letters that
        // Windows-1252 does not hold (Greek capital alpha) and emoji stay.
        {"az09@[`{ \xD7 \xDF \xE0 \xFF \x9A \x80 \x8B \x8D",
         "az09@[`{ \xD7 \xDF \xE0 \xFF \x9A \x80 \x8B \x8D"},
        {"\xC3\x97\xC3\x9F\xCE\x91\xF0\x9F\x98\x80", "\xC3\x97\xC3\x9F\xCE\x91\xF0\x9F\x98\x80"},
    };
    for (const LowerCase& c : cases) EXPECT_EQ(AnsiLower(c.text), c.lower) << c.text;
}

}  // namespace
}  // namespace qm
