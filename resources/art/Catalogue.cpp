/*
 * Lists the artworks as data, each entry pairing a name, size and storage with the function that
 * draws it. The helpers fill in what entries of one kind share, so the table states only what
 * differs. The drawing tool walks Catalogue in order, hands each draw function a Canvas of the
 * entry's size, and asks FileNameOf where the result goes.
 */
#include "resources/art/Catalogue.h"

#include "resources/art/ArrowButtons.h"
#include "resources/art/Icons.h"
#include "resources/art/Panels.h"

namespace qm::art {

namespace {
constexpr QSize kWelcomeSize(360, 300);
constexpr QSize kPanelSize(165, 317);
constexpr QSize kButtonSize(26, 23);
constexpr QSize kIconSize(32, 32);

Artwork Panel(const char* name, QSize size, void (*draw)(Canvas&)) {
    return {.name = QString::fromLatin1(name),
            .size = size,
            .ground = Ground::Opaque,
            .storage = Storage::SixteenColourBitmap,
            .twin = Twin::DoubleSize,
            .draw = draw};
}

// An Artwork's draw pointer takes a Canvas and nothing else, so the arrow and its state are
// template arguments, which gives each pair a plain function of its own.
template <Arrow arrow, Press press>
void DrawButtonFace(Canvas& canvas) {
    DrawArrowButton(canvas, {0, 0}, arrow, press);
}

template <Arrow arrow, Press press>
Artwork Button(const char* name) {
    return {.name = QString::fromLatin1(name),
            .size = kButtonSize,
            .ground = Ground::Opaque,
            .storage = Storage::SixteenColourBitmap,
            .twin = Twin::DoubleSize,
            .draw = DrawButtonFace<arrow, press>};
}

// A transparent ground goes with PNG, since the 16-colour bitmap's colour table stores no alpha.
Artwork Icon(const char* name, void (*draw)(Canvas&)) {
    return {.name = QString::fromLatin1(name),
            .size = kIconSize,
            .ground = Ground::Transparent,
            .storage = Storage::Png,
            .twin = Twin::DoubleSize,
            .draw = draw};
}

// Each size of the program's icon is drawn for itself, so none of them is a blurred copy.
Artwork ApplicationIcon(int side) {
    return {.name = QStringLiteral("quillmaker-%1").arg(side),
            .size = QSize(side, side),
            .ground = Ground::Transparent,
            .storage = Storage::Png,
            .twin = Twin::None,
            .draw = DrawApplicationIcon};
}
}  // namespace

const std::vector<Artwork>& Catalogue() {
    // Built on the first call and kept until the program ends, so the reference stays valid. Names
    // must be unique, or one file would overwrite another. The 23 entries, 17 of them with a twin,
    // make 40 files, which the tool checks against the build's list.
    static const std::vector<Artwork> catalogue{
        Panel("WELCOMEU", kWelcomeSize, DrawWelcomePanel),
        Panel("INTROU", kPanelSize, DrawIntroPanel),
        Panel("TITLEU", kPanelSize, DrawTitlePanel),
        Panel("BACKGROUNDU", kPanelSize, DrawBackgroundPanel),
        Panel("PICTUREU", kPanelSize, DrawPicturePanel),
        Panel("PARAGRAPHU", kPanelSize, DrawParagraphPanel),
        Panel("BULLETSU", kPanelSize, DrawBulletsPanel),
        Panel("LINKSU", kPanelSize, DrawLinksPanel),
        Panel("EMAILU", kPanelSize, DrawEmailPanel),
        Panel("COMPLETEU", kPanelSize, DrawCompletePanel),
        Button<Arrow::Up, Press::Up>("UPU"),
        Button<Arrow::Up, Press::Down>("UPD"),
        Button<Arrow::Down, Press::Up>("DOWNU"),
        Button<Arrow::Down, Press::Down>("DOWND"),
        Icon("ICON211", DrawMailboxIcon),
        Icon("ICON212", DrawStampedLetterIcon),
        Icon("ICON213", DrawSatelliteDishIcon),
        ApplicationIcon(16),
        ApplicationIcon(32),
        ApplicationIcon(48),
        ApplicationIcon(64),
        ApplicationIcon(128),
        ApplicationIcon(256),
    };
    return catalogue;
}

QString FileNameOf(const Artwork& artwork, Twin twin) {
    const QString suffix = twin == Twin::DoubleSize ? QStringLiteral("@2x") : QString();
    const QString extension = artwork.storage == Storage::SixteenColourBitmap
                                  ? QStringLiteral(".bmp")
                                  : QStringLiteral(".png");
    return artwork.name + suffix + extension;
}

}  // namespace qm::art
