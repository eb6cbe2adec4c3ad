/*
 * Finds names for the edits, lists and picture buttons of a dialog from its template alone. A
 * picture button is looked up by its picture. An edit or a list is looked up in a table of fixed
 * names first, and only when it has no entry there does LabelOf search the static texts by their
 * position. Positions are compared in the template's own units, and a label may reach one unit
 * into its control.
 */
#include "shell/qt/AccessibleNames.h"

#include "resources/ResourceIds.h"
#include "resources/ids/BackgroundIds.h"
#include "resources/ids/BulletsIds.h"
#include "resources/ids/LinksIds.h"
#include "resources/ids/ParagraphIds.h"
#include "shell/DialogLayout.h"
#include "shell/qt/QtText.h"

#include <string_view>

namespace qm {

namespace {

// Controls that a label of their own would not name well: the four rows of links share their
// labels, and the paragraph, the bullet items and the background image have none.
struct OwnName {
    int templateId;
    int controlId;
    const char* name;
};

constexpr OwnName kOwnNames[] = {
    {IDD_LINKS, ids::links::IDC_LINK_TITLE1, "Link 1 title"},
    {IDD_LINKS, ids::links::IDC_LINK_URL1, "Link 1 URL"},
    {IDD_LINKS, ids::links::IDC_LINK_TITLE2, "Link 2 title"},
    {IDD_LINKS, ids::links::IDC_LINK_URL2, "Link 2 URL"},
    {IDD_LINKS, ids::links::IDC_LINK_TITLE3, "Link 3 title"},
    {IDD_LINKS, ids::links::IDC_LINK_URL3, "Link 3 URL"},
    {IDD_LINKS, ids::links::IDC_LINK_TITLE4, "Link 4 title"},
    {IDD_LINKS, ids::links::IDC_LINK_URL4, "Link 4 URL"},
    {IDD_PARAGRAPH, ids::paragraph::IDC_PARAGRAPH_TEXT, "Paragraph"},
    {IDD_BULLETS, ids::bullets::IDC_BULLET_LIST, "Bullet items"},
    {IDD_BACKGROUND, ids::background::IDC_RED, "Red"},
    {IDD_BACKGROUND, ids::background::IDC_GREEN, "Green"},
    {IDD_BACKGROUND, ids::background::IDC_BLUE, "Blue"},
    {IDD_BACKGROUND, ids::background::IDC_IMAGE, "Background image location"},
};

// What each picture shows, by the picture's name.
struct PictureName {
    std::string_view picture;
    const char* name;
};

constexpr PictureName kPictureNames[] = {
    {"WELCOME", "Quillmaker picture: a finished homepage, a quill and a globe"},
    {"INTRO", "Quillmaker picture: a page and a quill"},
    {"TITLE", "Quillmaker picture: a page with its title, and a letter T"},
    {"BACKGROUND", "Quillmaker picture: a page with a patterned background, and color swatches"},
    {"PICTURE", "Quillmaker picture: a page with a picture, and a framed landscape"},
    {"PARAGRAPH", "Quillmaker picture: a page with a paragraph, and a writing pad"},
    {"BULLETS", "Quillmaker picture: a page with a bullet list, and three bullets"},
    {"LINKS", "Quillmaker picture: a page with links, and a chain before a globe"},
    {"EMAIL", "Quillmaker picture: a page with an e-mail link, and a flying envelope"},
    {"COMPLETE", "Quillmaker picture: the finished page, a disk and a check mark"},
    {"UP", "Move the selected item up"},
    {"DOWN", "Move the selected item down"},
};

// Whether two spans on one axis share some length. Spans that only touch do not: 0 to 10 and 10 to
// 20 fail on 10 < 10.
bool Overlap(int start, int length, int otherStart, int otherLength) {
    return start < otherStart + otherLength && otherStart < start + length;
}

// Whether a control that takes the focus stands between a label above and its control.
bool ControlBetween(const DialogTemplate& dialogTemplate, const DialogRect& label,
                    const DialogRect& at) {
    for (const ControlTemplate& other : dialogTemplate.controls) {
        const DialogRect& between = other.rect;
        // The control being labelled is recognised by address, so `at` has to be the rect of an
        // element of this template, not of a copy.
        if (&between == &at || !TakesFocus(other.kind)) continue;
        // Wholly between the two: starting at or below the label's bottom edge, ending at most one
        // unit past the control's top, and sharing some of the control's width.
        if (between.y >= label.y + label.height && between.y + between.height <= at.y + 1 &&
            Overlap(between.x, between.width, at.x, at.width)) {
            return true;
        }
    }
    return false;
}

// A label's text as a name: without its mnemonic mark and the colon that ends a label.
QString NameFromLabel(const ControlTemplate& label) {
    QString name = ToWidgetText(label.text).remove(QLatin1Char('&'));
    // One colon is cut off, and only at the end: "&Name:" becomes "Name".
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

}  // namespace

// The result points into dialogTemplate.controls and is valid only as long as that list is.
const ControlTemplate* LabelOf(const DialogTemplate& dialogTemplate,
                               const ControlTemplate& control) {
    const ControlTemplate* best = nullptr;
    int bestDistance = 0;
    const DialogRect& at = control.rect;
    for (const ControlTemplate& candidate : dialogTemplate.controls) {
        // An empty text could be the nearest one and would leave the control without a name.
        if (candidate.kind != ControlKind::Text || candidate.text.empty()) continue;
        const DialogRect& label = candidate.rect;
        const bool onTheLeft =
            Overlap(label.y, label.height, at.y, at.height) && label.x + label.width <= at.x + 1;
        // Without the last test, the lower of two stacked edits could take the label that belongs
        // to the upper one.
        const bool above = label.y + label.height <= at.y + 1 &&
                           Overlap(label.x, label.width, at.x, at.width) &&
                           !ControlBetween(dialogTemplate, label, at);
        if (!onTheLeft && !above) continue;
        // A label on the left counts as nearer than any above it.
        const int distance =
            onTheLeft ? at.x - (label.x + label.width) : 1000 + at.y - (label.y + label.height);
        // For a control at x 60, y 30, a label on its line that ends at x 55 scores 5, and one
        // above that ends at y 28 scores 1002. On equal scores the one listed first in the
        // template stays.
        if (best == nullptr || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QString AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
    if (control.kind == ControlKind::PictureButton) {
        for (const PictureName& picture : kPictureNames) {
            if (picture.picture == control.text) return QString::fromUtf8(picture.name);
        }
        // A picture that the table lacks gets an empty name, not its raw picture name.
        return {};
    }
    if (control.kind != ControlKind::Edit && control.kind != ControlKind::ListBox) return {};
    for (const OwnName& own : kOwnNames) {
        // A control id counts only together with its template's, so an equal id in another dialog
        // does not take this name.
        if (own.templateId == dialogTemplate.id && own.controlId == control.id) {
            return QString::fromUtf8(own.name);
        }
    }
    const ControlTemplate* label = LabelOf(dialogTemplate, control);
    return label == nullptr ? QString() : NameFromLabel(*label);
}

}  // namespace qm
