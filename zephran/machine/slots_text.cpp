// Raised and shadowed text, the sunken frame and the statistics panel.
#include "numfmt.h"
#include "slots.h"
#include "state.h"

namespace zephran {

namespace {

using plat::QBColor;

// Four edges in a fixed order, each omitting its end pixel, so every corner is drawn once:
// left (bottom to top), top, right (top to bottom), bottom (right to left).
void outline(plat::Surface& s, int left, int top, int right, int bottom, plat::Color leftTop, plat::Color rightBottom) {
    s.line(left, bottom, left, top, leftTop);
    s.line(left, top, right, top, leftTop);
    s.line(right, top, right, bottom, rightBottom);
    s.line(right, bottom, left, bottom, rightBottom);
}

void useFont(plat::Surface& s, double size, bool bold) {
    s.font().size = size;
    s.font().bold = bold;
    s.font().italic = false;
}

}  // namespace

void DrawBevelFrame(plat::Surface& form, int x1, int y1, int x2, int y2) {
    // Fills the inside as well, so it must precede the outlines, and the caller paints its panel
    // afterwards.
    form.fillRect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, QBColor(7));
    outline(form, x1 - 1, y1 - 1, x2 + 1, y2 + 1, QBColor(0), QBColor(0));
    // Dark above and left, white below and right: the frame looks sunken.
    outline(form, x1 - 2, y1 - 2, x2 + 2, y2 + 2, QBColor(8), QBColor(15));
}

void Slots::DrawText3D(int x, int y, int highlight, int shadow, int face, const std::string& text) {
    batch([&] {
        surface().print(x - 1, y - 1, text, QBColor(highlight));
        surface().print(x + 1, y + 1, text, QBColor(shadow));
        // The face goes last so that it covers both offset copies where they overlap.
        surface().print(x, y, text, QBColor(face));
    });
}

void Slots::DrawShadowText(int x, int y, int first, int second, int face, const std::string& text) {
    batch([&] {
        // A negative first colour picks a dark grey shadow four pixels off instead. At x 10 the
        // copies then stand at 14 and 12, the face at 11.
        if (first >= 0)
            surface().print(x, y, text, QBColor(first));
        else
            surface().print(x + 4, y + 4, text, QBColor(8));
        surface().print(x + 2, y + 2, text, QBColor(second));
        surface().print(x + 1, y + 1, text, QBColor(face));
    });
}

void Slots::Statistics() {
    const std::size_t game = std::size_t(G.GameNum);
    const float wagers = G.Wagers[game];
    const float winnings = G.Winnings[game];
    plat::Surface& s = surface();
    batch([&] {
        DrawBevelFrame(s, 354, 5, 550, 115);
        // Wipes the old figures and the frame's grey filling before new text is drawn.
        s.fillRect(354, 5, 550, 115, QBColor(3));

        useFont(s, 14, false);
        DrawText3D(433, 6, 7, 0, 14, "Stats");

        s.font().size = 12;
        DrawText3D(356, 35, 7, 0, 12, "Wagers:");
        DrawText3D(356, 60, 7, 0, 12, "Winnings:");
        DrawText3D(356, 85, 7, 0, 12, "Payoff:");

        const std::string wagersText = numfmt::format(wagers, "###,###,##0.00");
        // Right-aligned to x 533: a text 80 pixels wide starts at 453. The width depends on the
        // font, so it is measured after the size is set.
        DrawText3D(533 - s.textWidth(wagersText), 35, 7, 0, 15, wagersText);
        const std::string winningsText = numfmt::format(winnings, "###,###,##0.00");
        DrawText3D(533 - s.textWidth(winningsText), 60, 7, 0, 15, winningsText);

        // Without wagers the payoff reads 0.00 instead of dividing by zero. Wagers of 40 and
        // winnings of 30 give 0.75, shown as 75.00.
        const float ratio = wagers > 0 ? winnings / wagers : 0.0f;
        // Times 100 in double precision, so that a ratio of 333.33334 reads 33,333.33.
        const std::string payoffText = numfmt::format(double(ratio) * 100, "#,##0.00");
        // Measured with the percent sign but printed without it, which leaves room for the black
        // sign drawn next.
        DrawText3D(547 - s.textWidth(numfmt::format(ratio, "#,##0.00%")), 85, 7, 0, 15, payoffText);
        DrawText3D(548 - s.textWidth("%"), 85, 7, 0, 0, "%");
    });
}

}  // namespace zephran
