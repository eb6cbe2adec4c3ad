// Draws every picture of the program into a folder, for the build to embed as resources.
//
//   quillmaker-draw-artwork OUTPUT_DIR CONTACT_SHEET FILE...
//
// FILE... are the file names the build expects; the tool fails if what it draws differs, so the
// build's list and the pictures below can never drift apart. CONTACT_SHEET is a PNG showing the
// whole set side by side (and its @2x twin beside it), for people to review.
//
// A FILE named NAME-WIDTHxHEIGHT.bmp is a picture button's picture NAME as its button shows it
// at that size in device pixels, scaled from the double-size twin just drawn by the code that
// the buttons scale with, so that a button of that size shows it as it is.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <set>
#include <vector>

#include "resources/art/BitmapFile.h"
#include "resources/art/Canvas.h"
#include "resources/art/Catalogue.h"
#include "resources/art/ContactSheet.h"
#include "resources/art/PanelPainter.h"

namespace qm::art {

namespace {
void Complain(const QString& message) {
    std::fprintf(stderr, "quillmaker-draw-artwork: %s\n", qPrintable(message));
}

bool Save(const Artwork& artwork, Twin twin, const QImage& picture, const QString& fileName) {
    QString error;
    if (artwork.storage == Storage::Png) {
        if (picture.save(fileName, "PNG")) return true;
        error = QStringLiteral("cannot write the file");
    } else {
        // The program shows the double-size twins, scaled to its dialogs, straight from where
        // they are embedded; the pictures at their own size are kept as Windows resources are.
        const BitmapLayout layout =
            twin == Twin::DoubleSize ? BitmapLayout::ByteTopDown : BitmapLayout::FourBitsBottomUp;
        QImage indexed;
        if (IndexVgaColours(picture, indexed, error) &&
            WriteSixteenColourBitmap(indexed, layout, fileName, error)) {
            return true;
        }
    }
    Complain(fileName + QStringLiteral(": ") + error);
    return false;
}

struct Drawn {
    std::set<QString> fileNames;
    std::vector<QImage> singleSize;
    std::vector<QImage> doubleSize;
};

bool DrawAndSave(const Artwork& artwork, Twin twin, const QDir& output, Drawn& drawn) {
    Canvas canvas(artwork.size, twin == Twin::DoubleSize ? 2 : 1, artwork.ground);
    artwork.draw(canvas);
    const QString fileName = FileNameOf(artwork, twin);
    if (!Save(artwork, twin, canvas.Image(), output.filePath(fileName))) return false;
    drawn.fileNames.insert(fileName);
    (twin == Twin::DoubleSize ? drawn.doubleSize : drawn.singleSize).push_back(canvas.Image());
    return true;
}

bool DrawAll(const QDir& output, Drawn& drawn) {
    for (const Artwork& artwork : Catalogue()) {
        if (!DrawAndSave(artwork, Twin::None, output, drawn)) return false;
        if (artwork.twin == Twin::DoubleSize &&
            !DrawAndSave(artwork, Twin::DoubleSize, output, drawn)) {
            return false;
        }
    }
    return true;
}

// The picture named by `fileName`, a pre-scaled one's, scaled from its twin in `output`.
bool DrawPrescaled(const QString& fileName, const QDir& output, Drawn& drawn) {
    static const QRegularExpression kPrescaledName(QStringLiteral("^(\\w+)-(\\d+)x(\\d+)\\.bmp$"));
    const QRegularExpressionMatch name = kPrescaledName.match(fileName);
    if (!name.hasMatch()) return true;
    const QString twinName = name.captured(1) + QStringLiteral("@2x.bmp");
    if (!drawn.fileNames.contains(twinName)) {
        Complain(
            QStringLiteral("%1 has no double-size picture %2 to scale").arg(fileName, twinName));
        return false;
    }
    // Read back as the program reads its embedded twin: a palette picture at twice the scale.
    QImageReader reader(output.filePath(twinName), "bmp");
    QImage twin = reader.read();
    twin.setDevicePixelRatio(2);
    const QSize size(name.captured(2).toInt(), name.captured(3).toInt());
    QString error;
    if (twin.isNull() || !WriteTrueColourBitmap(PanelImage(FramedArtwork(twin), size),
                                                output.filePath(fileName), error)) {
        Complain(fileName + QStringLiteral(": cannot draw it: ") +
                 (twin.isNull() ? reader.errorString() : error));
        return false;
    }
    drawn.fileNames.insert(fileName);
    return true;
}

bool DrawAllPrescaled(const std::set<QString>& expected, const QDir& output, Drawn& drawn) {
    for (const QString& fileName : expected) {
        if (!DrawPrescaled(fileName, output, drawn)) return false;
    }
    return true;
}

bool MatchesExpected(const std::set<QString>& drawnFiles, const std::set<QString>& expected) {
    bool matches = true;
    for (const QString& name : expected) {
        if (!drawnFiles.contains(name)) {
            Complain(QStringLiteral("the build expects %1, which is not drawn").arg(name));
            matches = false;
        }
    }
    for (const QString& name : drawnFiles) {
        if (!expected.contains(name)) {
            Complain(QStringLiteral("%1 is drawn but the build does not list it").arg(name));
            matches = false;
        }
    }
    return matches;
}

bool WriteContactSheets(const Drawn& drawn, const QString& fileName) {
    const QFileInfo info(fileName);
    const QString twinName =
        info.dir().filePath(info.completeBaseName() + QStringLiteral("@2x.") + info.suffix());
    if (ComposeContactSheet(drawn.singleSize, 1).save(fileName, "PNG") &&
        ComposeContactSheet(drawn.doubleSize, 2).save(twinName, "PNG")) {
        return true;
    }
    Complain(fileName + QStringLiteral(": cannot write the contact sheet"));
    return false;
}

int Run(int argc, char** argv) {
    if (argc < 3) {
        Complain(QStringLiteral("usage: quillmaker-draw-artwork OUTPUT_DIR CONTACT_SHEET FILE..."));
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        Complain(output.path() + QStringLiteral(": cannot create the folder"));
        return 1;
    }
    std::set<QString> expected;
    for (int index = 3; index < argc; ++index) expected.insert(QString::fromLocal8Bit(argv[index]));

    Drawn drawn;
    if (!DrawAll(output, drawn) || !DrawAllPrescaled(expected, output, drawn) ||
        !MatchesExpected(drawn.fileNames, expected)) {
        return 1;
    }
    return WriteContactSheets(drawn, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
}  // namespace

}  // namespace qm::art

int main(int argc, char** argv) { return qm::art::Run(argc, argv); }
