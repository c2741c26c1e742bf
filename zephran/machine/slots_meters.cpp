// Meters in bitmap digits: credits, wager, jackpot and spins.
#include "graphics.h"
#include "numfmt.h"
#include "slots.h"
#include "state.h"

namespace zephran {

namespace {

// Geometry of a digit strip: glyph g (a digit, or the blank cell 10) at x = g * cellWidth.
struct DigitStrip {
    int cellWidth;
    int height;
    int pointX;
    int pointWidth;
};
constexpr DigitStrip SmallDigits{16, 21, 176, 4};
constexpr DigitStrip JackpotDigits{32, 42, 352, 8};

struct Meter {
    int x;
    int y;
    int wholeCells;
    bool withCents;
};
constexpr Meter CreditsMeter{89, 52, 5, true};
constexpr Meter WagerMeter{265, 52, 2, true};
constexpr Meter JackpotMeter{62, 3, 4, true};
constexpr Meter SpinsMeter{455, 257, 6, false};

// Copies every cell of the meter, so nothing of an earlier value stays.
void drawMeter(plat::Surface& window, const plat::Surface& picture, const DigitStrip& strip, const Meter& meter,
               float value) {
    const numfmt::MeterCells cells = numfmt::meterCells(value, meter.wholeCells);
    int x = meter.x;
    auto copyGlyph = [&](int glyph) {
        plat::bitBlt(window, x, meter.y, strip.cellWidth, strip.height, picture, glyph * strip.cellWidth, 0);
        x += strip.cellWidth;
    };
    for (int glyph : cells.whole) copyGlyph(glyph);
    if (!meter.withCents) return;
    plat::bitBlt(window, x, meter.y, strip.pointWidth, strip.height, picture, strip.pointX, 0);
    x += strip.pointWidth;
    for (int glyph : cells.cents) copyGlyph(glyph);
}

}  // namespace

void Slots::DisplayMeters() {
    batch([this] {
        ShowCredits();
        drawMeter(surface(), graphics().Digits, SmallDigits, WagerMeter, float(G.Wager));
        drawMeter(surface(), graphics().Digital, JackpotDigits, JackpotMeter, G.Jackpot[std::size_t(G.GameNum)]);
    });
}

void Slots::ShowCredits() { drawMeter(surface(), graphics().Digits, SmallDigits, CreditsMeter, G.Credits); }

void Slots::ShowSpins() {
    batch([this] {
        DrawBevelFrame(surface(), 455, 257, 549, 277);
        drawMeter(surface(), graphics().Digits, SmallDigits, SpinsMeter, float(G.Spins[std::size_t(G.GameNum)]));
    });
}

}  // namespace zephran
