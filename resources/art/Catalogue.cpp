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
    return {QString::fromLatin1(name), size, Ground::Opaque, Storage::SixteenColourBitmap,
            Twin::DoubleSize, draw};
}

Artwork Button(const char* name, void (*draw)(Canvas&)) {
    return {QString::fromLatin1(name), kButtonSize, Ground::Opaque,
            Storage::SixteenColourBitmap, Twin::DoubleSize, draw};
}

Artwork Icon(const char* name, void (*draw)(Canvas&)) {
    return {QString::fromLatin1(name), kIconSize, Ground::Transparent, Storage::Png,
            Twin::DoubleSize, draw};
}

Artwork ApplicationIcon(int side) {
    return {QStringLiteral("quillmaker-%1").arg(side), QSize(side, side), Ground::Transparent,
            Storage::Png, Twin::None, DrawApplicationIcon};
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
        Button("UPU", [](Canvas& canvas) { DrawArrowButton(canvas, {0, 0}, Arrow::Up, Press::Up); }),
        Button("UPD", [](Canvas& canvas) { DrawArrowButton(canvas, {0, 0}, Arrow::Up, Press::Down); }),
        Button("DOWNU", [](Canvas& canvas) { DrawArrowButton(canvas, {0, 0}, Arrow::Down, Press::Up); }),
        Button("DOWND",
               [](Canvas& canvas) { DrawArrowButton(canvas, {0, 0}, Arrow::Down, Press::Down); }),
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

QString FileNameOf(const Artwork& artwork, int scale) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString extension =
        artwork.storage == Storage::SixteenColourBitmap ? QStringLiteral(".bmp") : QStringLiteral(".png");
    return artwork.name + suffix + extension;
}

}  // namespace qm::art
