// The full repaint of the machine window.
#include "graphics.h"
#include "numfmt.h"
#include "slots.h"
#include "state.h"

#include <algorithm>

namespace zephran {

namespace {

// The font stays set on the surface until the next change, so it must be chosen before the
// textWidth call or text drawing that depends on it.
void useFont(plat::Surface& s, double size, bool bold) {
    s.font().size = size;
    s.font().bold = bold;
    s.font().italic = false;
}

struct BonusCaption {
    const char* first;
    int firstX;
    const char* second;
    int secondX;
    bool bold;
};
constexpr BonusCaption BonusCaptions[3] = {
    {"The Magic", 240, "Mover", 250, false},
    {"Win Three", 240, "Free Spins", 250, false},
    {"Spin until", 235, "you win!", 255, true},
};

void drawWheelsAtRest(plat::Surface& s) {
    // Each wheel shows a 64 x 132 piece of its strip. With the values from Form_Load, wheel 1 uses
    // slot 4: x 150, y 83, strip rows 396 to 527.
    const auto& rest = G.SpinFrames[130];
    for (int w = 0; w < 3; ++w) {
        const std::size_t slot = std::size_t(w + 3);
        plat::bitBlt(s, rest[0][slot], rest[1][slot], 64, 132, graphics().SlotWheel[std::size_t(w)], 0, rest[2][slot]);
    }
}

}  // namespace

void Slots::Form_Paint() {
    plat::Surface& s = surface();
    batch([&] {
        // The grey panel goes first because the payoff heading and the bonus captions lie inside
        // it.
        s.fillRect(36, 245, 328, 421, plat::rgb(128, 128, 128));
        drawWheelsAtRest(s);
        PayLine();
        PayoffSymbols();

        useFont(s, 18, true);
        // Centres the text on x 300 in the font just set: a width of 41 gives 279.5, which rounds
        // to 280.
        const int betX = numfmt::roundHalfEven(300 - s.textWidth(G.BetText) / 2.0);
        DrawShadowText(betX, 13, -1, 0, G.BetTextColor, G.BetText);

        useFont(s, 10, true);
        DrawShadowText(33, 52, -1, 0, G.LabelColor, "Credits:");
        DrawShadowText(212, 52, -1, 0, G.LabelColor, "Wager:");

        useFont(s, 24, true);
        DrawText3D(50, 245, 7, 0, G.LabelColor, "Payoffs:");

        // The clamp keeps the index within the three captions.
        const BonusCaption& bonus = BonusCaptions[std::clamp<int>(G.GameNum, 0, 2)];
        useFont(s, 10, bonus.bold);
        DrawText3D(bonus.firstX, 385, 8, 0, 14, bonus.first);
        DrawText3D(bonus.secondX, 400, 8, 0, 14, bonus.second);

        useFont(s, 18, true);
        DrawShadowText(450, 220, 6, 0, G.LabelColor, "Spins:");

        ShowSpins();
        // Framed before DisplayMeters, since the jackpot digits start at 62, 3 and overlap this
        // edge.
        DrawBevelFrame(s, 62, 4, 260, 44);
        DisplayMeters();
        PayoffValues(0, 7, G.Wager);
        plat::bitBlt(s, 345, 128, 101, 226, graphics().Handle[0], 0, 0);
        Statistics();
    });
}

}  // namespace zephran
