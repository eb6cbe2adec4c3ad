#include "shell/ctl3d/ClassicPalette.h"

namespace qm::ctl3d {

namespace {

const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kDarkGrey(0x80, 0x80, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kToolTip(0xFF, 0xFF, 0xE1);
const QColor kLink(0x00, 0x00, 0xC0);
const QColor kVisitedLink(0x80, 0x00, 0x80);
// Hints in an empty edit, and the text of disabled controls: greyer than text, yet readable.
const QColor kPlaceholder(0x6D, 0x6D, 0x6D);
// Disabled text is etched in white below and to the right, which says "disabled" by itself; its
// grey stays dark enough to be read on the grey face.
const QColor kDisabledText(0x4C, 0x4C, 0x4C);

void SetForEveryGroup(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, color);
    }
}

}  // namespace

QPalette ClassicPalette() {
    QPalette palette;
    SetForEveryGroup(palette, QPalette::Window, kFace);
    SetForEveryGroup(palette, QPalette::WindowText, kBlack);
    SetForEveryGroup(palette, QPalette::Base, kWhite);
    SetForEveryGroup(palette, QPalette::AlternateBase, kWhite);
    SetForEveryGroup(palette, QPalette::Text, kBlack);
    SetForEveryGroup(palette, QPalette::PlaceholderText, kPlaceholder);
    SetForEveryGroup(palette, QPalette::Button, kFace);
    SetForEveryGroup(palette, QPalette::ButtonText, kBlack);
    SetForEveryGroup(palette, QPalette::BrightText, kWhite);
    SetForEveryGroup(palette, QPalette::Light, kWhite);
    SetForEveryGroup(palette, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    SetForEveryGroup(palette, QPalette::Mid, kDarkGrey);
    SetForEveryGroup(palette, QPalette::Dark, kDarkGrey);
    SetForEveryGroup(palette, QPalette::Shadow, kBlack);
    SetForEveryGroup(palette, QPalette::Highlight, kNavy);
    SetForEveryGroup(palette, QPalette::HighlightedText, kWhite);
    SetForEveryGroup(palette, QPalette::ToolTipBase, kToolTip);
    SetForEveryGroup(palette, QPalette::ToolTipText, kBlack);
    SetForEveryGroup(palette, QPalette::Link, kLink);
    SetForEveryGroup(palette, QPalette::LinkVisited, kVisitedLink);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    return palette;
}

}  // namespace qm::ctl3d
