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
    return {QString::fromLatin1(name), size, 1,  Ground::Opaque, Storage::SixteenColourBitmap,
            Twin::DoubleSize, draw};
}

template <Arrow arrow, Press press>
void DrawButtonFace(Canvas& canvas) {
    DrawArrowButton(canvas, {0, 0}, arrow, press);
}

template <Arrow arrow, Press press>
Artwork Button(const char* name) {
    return {QString::fromLatin1(name), kButtonSize, 1, Ground::Opaque,
            Storage::SixteenColourBitmap, Twin::DoubleSize, DrawButtonFace<arrow, press>};
}

Artwork Icon(const char* name, void (*draw)(Canvas&)) {
    return {QString::fromLatin1(name), kIconSize, 1, Ground::Transparent, Storage::Png,
            Twin::DoubleSize, draw};
}

// The program's icon is drawn on a 16-pixel grid for 16 and 48 pixels and on a 32-pixel grid,
// with more detail, for the other sizes.
Artwork ApplicationIcon(int side) {
    const int grid = side % 32 == 0 ? 32 : 16;
    return {QStringLiteral("quillmaker-%1").arg(side), QSize(grid, grid), side / grid,
            Ground::Transparent, Storage::Png, Twin::None, DrawApplicationIcon};
}
}  // namespace

const std::vector<Artwork>& Catalogue() {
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
