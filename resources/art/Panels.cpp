#include "resources/art/Panels.h"

#include <array>

#include "resources/art/ArrowButtons.h"
#include "resources/art/HomepageSheet.h"
#include "resources/art/Lettering.h"
#include "resources/art/Props.h"
#include "resources/art/Quill.h"
#include "resources/art/Shapes.h"

namespace qm::art {

namespace {
// The ground behind every panel: a teal wall turning to navy towards the bottom.
void DrawPanelBackdrop(Canvas& canvas) {
    const QSizeF size = canvas.Size();
    canvas.Blend(Box(0, 0, size.width(), size.height()), Vga::Teal, Vga::Navy,
                 QLineF(0, size.height() * 0.2, 0, size.height() * 1.05));
}

// A sunken two-pixel frame round the whole picture, the way a Windows 3.1 dialog sets a picture
// into its grey face.
void DrawPanelFrame(Canvas& canvas) {
    const qreal width = canvas.Size().width();
    const qreal height = canvas.Size().height();
    canvas.Fill(Box(0, 0, width, 1), Vga::Grey);
    canvas.Fill(Box(0, 0, 1, height), Vga::Grey);
    canvas.Fill(Box(0, height - 1, width, 1), Vga::White);
    canvas.Fill(Box(width - 1, 0, 1, height), Vga::White);
    canvas.Fill(Box(1, 1, width - 2, 1), Vga::Black);
    canvas.Fill(Box(1, 1, 1, height - 2), Vga::Black);
    canvas.Fill(Box(1, height - 2, width - 2, 1), Vga::Silver);
    canvas.Fill(Box(width - 2, 1, 1, height - 3), Vga::Silver);
}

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
        DrawMonitor(canvas, {66, 206, 82, 84});
        DrawInkwell(canvas, {40, 296});
        DrawQuill(canvas, nib, 130, 58, Shadow::Cast);
    });
}

void DrawTitlePanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Title, [&] { DrawBlockLetterT(canvas, {42, 196}, 84); });
}

void DrawBackgroundPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Background, [&] { DrawSwatchFan(canvas, {82, 292}); });
}

void DrawPicturePanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Picture, [&] { DrawFramedPicture(canvas, {34, 194, 106, 86}); });
}

void DrawParagraphPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Paragraph, [&] { DrawWritingPad(canvas, {42, 188, 96, 106}); });
}

void DrawBulletsPanel(Canvas& canvas) {
    DrawTallPanel(canvas, Stage::Bullets, [&] {
        struct BallColours {
            Vga colour;
            Vga shade;
        };
        constexpr std::array kBalls{BallColours{Vga::Red, Vga::Maroon},
                                    BallColours{Vga::Lime, Vga::Green},
                                    BallColours{Vga::Aqua, Vga::Teal}};
        qreal y = 208;
        for (const BallColours& ball : kBalls) {
            DrawBall(canvas, {34, y}, 11, ball.colour, ball.shade);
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
