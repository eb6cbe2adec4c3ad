// The embedded pictures: present under ":/art/", at their exact sizes, in the sixteen VGA colours,
// with sharp double-size twins shown from where they lie, pre-scaled pictures that are what
// scaling the twins gives, and drawn the same way every time the build draws them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "resources/art/ArtworkLoader.h"
#include "resources/art/PanelPainter.h"

namespace qm {
namespace {

// Each value is alpha, red, green, blue with full alpha. Pixels are looked up by exact value, so a
// partly transparent one never matches, whatever its colour.
const std::set<QRgb> kVgaColours{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

struct BitmapCase {
    const char* name;
    QSize size;
};

// The sizes are those of the single pictures; a twin must be exactly double, so WELCOMEU's is 720
// by 600. A picture added here also needs a twin and at least one pre-scaled file, or the tests
// that loop over this table fail.
const BitmapCase kBitmaps[] = {
    {"WELCOMEU", {360, 300}},    {"INTROU", {165, 317}},   {"TITLEU", {165, 317}},
    {"BACKGROUNDU", {165, 317}}, {"PICTUREU", {165, 317}}, {"PARAGRAPHU", {165, 317}},
    {"BULLETSU", {165, 317}},    {"LINKSU", {165, 317}},   {"EMAILU", {165, 317}},
    {"COMPLETEU", {165, 317}},   {"UPU", {26, 23}},        {"UPD", {26, 23}},
    {"DOWNU", {26, 23}},         {"DOWND", {26, 23}},
};

const char* const kMailIcons[] = {"ICON211", "ICON212", "ICON213"};
// Repeats the list in ArtworkLoader.cpp: a size dropped there but kept here fails the
// availableSizes check.
const int kApplicationIconSides[] = {16, 32, 48, 64, 128, 256};

QString BitmapPath(const char* name, const char* twin = "") {
    return QStringLiteral(":/art/%1%2.bmp").arg(QLatin1String(name), QLatin1String(twin));
}

// Reads through Qt's own decoder and not ReadArtworkFile, which gives the tests an independent
// picture to compare with. Qt gives an "@2x" file the ratio 2; it is set back to 1 so that both
// kinds are handled in plain pixels. A file that cannot be read leaves a null image for the caller
// to check.
QImage LoadImage(const QString& path) {
    QImage image(path);
    image.setDevicePixelRatio(1);
    return image;
}

std::uint32_t ReadLittleEndian(const QByteArray& bytes, int offset, int width) {
    std::uint32_t value = 0;
    for (int index = width - 1; index >= 0; --index) {
        // Starts from the last, most significant byte: 0x36 0x04 becomes 0x04, then 0x0436. A char
        // may be signed, and without the cast a byte such as 0x80 would spread ones over the
        // higher bits.
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + index]);
    }
    return value;
}

// Every pixel is one of the sixteen colours, or, where allowed, fully transparent.
::testing::AssertionResult UsesOnlyVgaColours(const QImage& image, bool transparencyAllowed) {
    // Palette images hold indexes and other formats lay out their pixels differently; one common
    // format makes the values comparable with the set.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            if (transparencyAllowed && qAlpha(pixel) == 0) continue;
            if (!kVgaColours.contains(pixel)) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is #" << std::hex << pixel;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ArtworkTest, BitmapsAreSixteenColourFilesOfTheirExactSize) {
    for (const BitmapCase& bitmap : kBitmaps) {
        SCOPED_TRACE(bitmap.name);
        QFile file(BitmapPath(bitmap.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file header of 14 bytes and the info header of 40 must be there before the fields at
        // 28 and 46 are read.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        // At four bits a pixel these files are not what EmbeddedBitmap accepts, so ReadArtworkFile
        // passes them to QImageReader; only the twins are shown in place.
        EXPECT_EQ(ReadLittleEndian(bytes, 28, 2), 4u) << "bits per pixel";
        EXPECT_EQ(ReadLittleEndian(bytes, 46, 4), 16u) << "colours used";

        const QImage image = LoadImage(BitmapPath(bitmap.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), bitmap.size);
        // An image without a palette reports 0 colours and passes here, so it is the pixel check
        // that proves the colours.
        EXPECT_LE(image.colorCount(), 16);
        EXPECT_TRUE(UsesOnlyVgaColours(image, false));
    }
}

TEST(ArtworkTest, EveryBitmapHasATwinDrawnAtTwiceItsSize) {
    for (const BitmapCase& bitmap : kBitmaps) {
        SCOPED_TRACE(bitmap.name);
        const QImage single = LoadImage(BitmapPath(bitmap.name));
        const QImage twin = LoadImage(BitmapPath(bitmap.name, "@2x"));
        ASSERT_FALSE(twin.isNull());
        EXPECT_EQ(twin.size(), bitmap.size * 2);
        EXPECT_LE(twin.colorCount(), 16);
        EXPECT_TRUE(UsesOnlyVgaColours(twin, false));
        // A twin that is only the picture blown up would look as blocky as the picture does.
        const QImage blownUp =
            single.convertToFormat(QImage::Format_ARGB32)
                .scaled(twin.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(blownUp, twin.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(ArtworkTest, TwinsAreShownFromWhereTheyAreEmbeddedAsTheyDecode) {
    for (const BitmapCase& bitmap : kBitmaps) {
        SCOPED_TRACE(bitmap.name);
        const QResource embedded(BitmapPath(bitmap.name, "@2x"));
        ASSERT_TRUE(embedded.isValid());
        const QImage shown = LoadArtwork(QLatin1String(bitmap.name), 2.0);
        ASSERT_FALSE(shown.isNull());
        // The pixels must start and end within the resource's own bytes, which shows that nothing
        // was copied. This holds only while the twins are stored uncompressed at eight bits a
        // pixel. constBits is needed, since bits could detach the image and return the address of
        // a copy.
        EXPECT_GE(shown.constBits(), embedded.data());
        EXPECT_LE(shown.constBits() + shown.sizeInBytes(), embedded.data() + embedded.size());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  LoadImage(BitmapPath(bitmap.name, "@2x")).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(ArtworkTest, MailIconsAreDistinctTransparentEmblems) {
    std::set<QByteArray> seen;
    for (const char* name : kMailIcons) {
        SCOPED_TRACE(name);
        for (const int scale : {1, 2}) {
            const char* twin = scale == 1 ? "" : "@2x";
            const QImage icon =
                LoadImage(QStringLiteral(":/art/%1%2.png").arg(QLatin1String(name), twin));
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.size(), QSize(32, 32) * scale);
            EXPECT_TRUE(icon.hasAlphaChannel());
            EXPECT_TRUE(UsesOnlyVgaColours(icon, true));
            const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
            if (scale == 1) {
                // The array copies the pixels, so the entry outlives this image. Equal icons
                // collapse into one entry, and the count after the loop then falls short of the
                // number of names.
                seen.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()),
                                       static_cast<int>(pixels.sizeInBytes())));
            }
        }
    }
    EXPECT_EQ(seen.size(), std::size(kMailIcons));
}

TEST(ArtworkTest, ApplicationIconComesInEverySize) {
    for (const int side : kApplicationIconSides) {
        SCOPED_TRACE(side);
        const QImage icon = LoadImage(QStringLiteral(":/art/quillmaker-%1.png").arg(side));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(side, side));
        // Looks at the top right pixel, which must be fully transparent.
        EXPECT_EQ(qAlpha(icon.pixel(side - 1, 0)), 0) << "the corner shows the desktop";
    }
    const QList<QSize> sizes = ApplicationIcon().availableSizes();
    for (const int side : kApplicationIconSides) EXPECT_TRUE(sizes.contains(QSize(side, side)));
}

TEST(ArtworkTest, ApplicationIconDrawsEachSizeFromItsOwnFile) {
    const QIcon icon = ApplicationIcon();
    for (const int side : kApplicationIconSides) {
        SCOPED_TRACE(side);
        const QImage drawn =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Both sides are brought to one format because a pixmap may hold its pixels in another one
        // than the file.
        const QImage file = LoadImage(QStringLiteral(":/art/quillmaker-%1.png").arg(side))
                                .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, file);
    }
    // Between two sizes, the larger one is scaled down; beyond the largest, it is used as is.
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
}

TEST(ArtworkTest, LoadArtworkPicksTheTwinOnSharpScreens) {
    struct RatioCase {
        qreal screenRatio;
        qreal pictureRatio;
    };
    // The cases lie on both sides of the 1.5 limit: 1.25 still takes the single picture, 1.5 takes
    // the twin, and 3.0 gets the twin too, with ratio 2 and not 3.
    const RatioCase kRatios[] = {{1.0, 1.0}, {1.25, 1.0}, {1.5, 2.0}, {2.0, 2.0}, {3.0, 2.0}};
    for (const RatioCase& ratio : kRatios) {
        SCOPED_TRACE(ratio.screenRatio);
        const QImage picture = LoadArtwork(QStringLiteral("WELCOMEU"), ratio.screenRatio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.devicePixelRatio(), ratio.pictureRatio);
        // Either file must come out at the same size on screen: the twin's 720 by 600 pixels
        // divided by 2 are the single picture's 360 by 300.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(360, 300));
    }
    EXPECT_TRUE(LoadArtwork(QStringLiteral("NOSUCHU"), 1.0).isNull());
    // At 2.0 both the twin and the single file are tried before the null image comes back.
    EXPECT_TRUE(LoadArtwork(QStringLiteral("NOSUCHU"), 2.0).isNull());
}

// The pre-scaled pictures, NAME-WIDTHxHEIGHT.bmp, by picture name.
std::multimap<QString, QSize> PrescaledPictures() {
    static const QRegularExpression kName(QStringLiteral("^(\\w+)-(\\d+)x(\\d+)\\.bmp$"));
    std::multimap<QString, QSize> pictures;
    for (const QString& file : QDir(QStringLiteral(":/art")).entryList(QDir::Files)) {
        const QRegularExpressionMatch name = kName.match(file);
        if (name.hasMatch()) {
            pictures.emplace(name.captured(1),
                             QSize(name.captured(2).toInt(), name.captured(3).toInt()));
        }
    }
    return pictures;
}

TEST(ArtworkTest, PrescaledPicturesAreTheirTwinsScaledAsAButtonScalesThemPixelForPixel) {
    const std::multimap<QString, QSize> prescaled = PrescaledPictures();
    for (const BitmapCase& bitmap : kBitmaps) {
        // Checked from the table's side first: the loop below only visits files that exist and
        // would pass over a picture that has none.
        EXPECT_TRUE(prescaled.contains(QLatin1String(bitmap.name))) << bitmap.name;
    }
    for (const auto& [name, size] : prescaled) {
        SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size.width()) + "x" +
                     std::to_string(size.height()));
        const QImage shown = LoadPrescaledArtwork(name, size);
        // A null image has an invalid format, so this also stops the test when the file cannot be
        // loaded.
        ASSERT_EQ(shown.format(), QImage::Format_RGB32);
        EXPECT_EQ(shown.devicePixelRatio(), 1.0);
        // Repeats at run time the steps a button would take, from the twin through FramedArtwork
        // to PanelImage. A change to that drawing code without newly built pictures shows up here.
        EXPECT_TRUE(shown == PanelImage(FramedArtwork(LoadArtwork(name, 2.0)), size));
    }
}

TEST(ArtworkTest, PrescaledPicturesAreFoundOnlyAtTheirExactSize) {
    const std::multimap<QString, QSize> prescaled = PrescaledPictures();
    ASSERT_FALSE(prescaled.empty());
    // The references point into the map, which therefore has to be a named variable; the check
    // above keeps begin from being read on an empty map.
    const auto& [name, size] = *prescaled.begin();
    EXPECT_EQ(LoadPrescaledArtwork(name, size).size(), size);
    // One pixel wider, one pixel lower and three times as large: the test counts on the first
    // picture having no pre-scaled file at these sizes.
    for (const QSize other : {size + QSize(1, 0), size - QSize(0, 1), size * 3}) {
        EXPECT_TRUE(LoadPrescaledArtwork(name, other).isNull())
            << other.width() << "x" << other.height();
    }
    EXPECT_TRUE(LoadPrescaledArtwork(QStringLiteral("NOSUCHU"), size).isNull());
}

TEST(ArtworkTest, DrawingAgainGivesTheEmbeddedFilesByteForByte) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir embedded(QStringLiteral(":/art"));
    QStringList arguments{folder.path(), folder.filePath(QStringLiteral("sheet.png"))};
    // The tool gets the output folder, the path for a sheet, then the name of each embedded file.
    // The sheet is not compared with anything.
    arguments += embedded.entryList(QDir::Files);
    QProcess tool;
    tool.start(QStringLiteral(QUILLMAKER_DRAW_ARTWORK), arguments);
    // Waits up to two minutes, in milliseconds; it also fails when the tool could not be started.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (const QString& name : embedded.entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        QFile drawn(folder.filePath(name));
        QFile kept(embedded.filePath(name));
        // Every file under ":/art" must have been drawn, so one embedded without the tool being
        // able to draw it fails here.
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_TRUE(drawn.readAll() == kept.readAll());
    }
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    // Pixmaps and icons need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this is constructed, so the variable has to be set before. Qt
    // takes its own options out of argc and argv first and GoogleTest then takes its own; the
    // object lives until the tests have run.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
