#include "resources/art/Panels.h"

#include "resources/art/ArrowButtons.h"
#include "resources/art/Lettering.h"
#include "resources/art/Props.h"
#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// Every tall panel shows the homepage sheet in the same place, its step's emblem below it.
constexpr QPointF kSheetOrigin(22, 24);

// The ground, the sheet at `stage`, the step's emblem in front and the frame round it all.
template <typename Emblem>
void DrawTallPanel(Canvas& canvas, Stage stage, Emblem drawEmblem) {
    DrawPanelBackdrop(canvas);
    DrawHomepageSheet(canvas, kSheetOrigin, stage);
    drawEmblem();
    DrawPanelFrame(canvas);
}

// A line of text on a card, as a list shows it next to its bullet.
void DrawListEntry(Canvas& canvas, QPointF start, qreal width) {
    canvas.Draw(RoundedBox(start.x(), start.y() - 4, width, 8, 2), Vga::White, Vga::Black);
    canvas.Fill(Box(start.x() + 4, start.y() - 1, width - 14, 2), Vga::Grey);
}

// Streaks behind something that flies to the right.
void DrawSpeedLines(Canvas& canvas, QPointF front, qreal length) {
    for (const qreal y : {-14.0, 0.0, 14.0}) {
        const qreal shift = y == 0 ? 0 : 8;
        canvas.Fill(Box(front.x() - length + shift, front.y() + y, length - shift, 2), Vga::White);
        canvas.Veil(Box(front.x() - length - 10 + shift, front.y() + y, 10, 2), Vga::White);
    }
}
}  // namespace

void DrawWelcomePanel(Canvas& canvas) {
    DrawPanelBackdrop(canvas);
    const QPainterPath name = ProductNameLettering(QRectF(28, 16, 304, 60));
    canvas.Fill(name.translated(3, 3), Vga::Black);
    canvas.Draw(name, Vga::Yellow, Vga::Black);
    canvas.Bevel(canvas.Inside(name), Vga::White, Vga::Olive);
    DrawGlobe(canvas, {272, 196}, 62);
    DrawHomepageSheet(canvas, {70, 104}, Stage::Finished);
    DrawInkwell(canvas, {52, 282});
    DrawQuill(canvas, {158, 206}, 160, 50, Shadow::Cast);
    DrawPanelFrame(canvas);
}

void DrawIntroPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Blank, [&] {
        const QPointF nib(76, 120);
        DrawHandwriting(canvas, nib, 44, 4);
        DrawGlobe(canvas, {112, 238}, 38);
        DrawInkwell(canvas, {50, 294});
        DrawQuill(canvas, nib, 140, 58, Shadow::Cast);
    });
}

void DrawTitlePanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Title, [&] {
        DrawBlockLetterT(canvas, {42, 196}, 84);
    });
}

void DrawBackgroundPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Background, [&] {
        DrawSwatchFan(canvas, {82, 292});
    });
}

void DrawPicturePanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Picture, [&] {
        DrawFramedPicture(canvas, {34, 194, 106, 86});
    });
}

void DrawParagraphPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Paragraph, [&] {
        DrawWritingPad(canvas, {42, 188, 96, 106});
    });
}

void DrawBulletsPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Bullets, [&] {
        constexpr Vga kColours[3][2]{
            {Vga::Red, Vga::Maroon}, {Vga::Lime, Vga::Green}, {Vga::Aqua, Vga::Teal}};
        qreal y = 208;
        for (const auto& colours : kColours) {
            DrawBall(canvas, {34, y}, 11, colours[0], colours[1]);
            DrawListEntry(canvas, {52, y}, 60);
            y += 34;
        }
        DrawArrowButton(canvas, {124, 218}, Arrow::Up, Press::Up);
        DrawArrowButton(canvas, {124, 246}, Arrow::Down, Press::Up);
    });
}

void DrawLinksPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Links, [&] {
        DrawGlobe(canvas, {96, 240}, 48);
        DrawChainLinks(canvas, {40, 274});
    });
}

void DrawEmailPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Email, [&] {
        DrawSpeedLines(canvas, {46, 238}, 34);
        DrawEnvelope(canvas, {46, 204, 96, 64});
    });
}

void DrawCompletePanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Finished, [&] {
        DrawFloppyDisk(canvas, {30, 204, 82, 82});
        DrawCheckMark(canvas, {76, 178}, 74);
    });
}

}  // namespace qm::art
