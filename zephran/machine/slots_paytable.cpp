// The pay table: symbols, amounts and the payout count-up.
#include "clock.h"
#include "graphics.h"
#include "numfmt.h"
#include "slots.h"
#include "sounds.h"
#include "state.h"

namespace zephran {

namespace {

constexpr int MagicRow = 7;  // the bonus row: one tile and a caption, no amount
constexpr int TileSize = 32;
constexpr int CellWidth = 16;
constexpr int CellHeight = 21;
constexpr int UnlitGlyphX = 159;

int column(int row) { return row / 4; }
int line(int row) { return row % 4; }

// Left x of each amount cell of a row: four cells on the left, three on the right.
std::vector<int> amountCellsX(int row) {
    if (column(row) == 0) return {125, 141, 157, 173};
    return {279, 295, 311};
}

// The digit each cell shows, or -1 for the unlit glyph; the ones cell is the last.
int cellDigit(int amount, int placeValue) { return amount >= placeValue ? (amount / placeValue) % 10 : -1; }

// Milliseconds before the next step, by the credits still to come.
std::uint32_t stepDelay(int amountLeft) {
    struct Band {
        int above;
        std::uint32_t extra;
    };
    static constexpr Band bands[] = {{1000, 0}, {500, 2}, {250, 4}, {125, 6}, {50, 12}, {25, 25}, {12, 50}, {6, 75}, {3, 100}};
    for (const Band& band : bands)
        if (amountLeft > band.above) return band.extra + 25;
    return 200 + 25;
}

// Waits, dispatching nothing, until the tick counter reaches noted + delay.
void waitUntilTick(std::uint32_t noted, std::uint32_t delay) {
    if (delay > 0) plat::waitTicksPast(noted, delay - 1);
}

}  // namespace

void Slots::PayoffSymbols() {
    const int spacing = G.GameNum == 2 ? 28 : 27;
    batch([&] {
        for (int row = 0; row < MagicRow; ++row) {
            const int sx = (row % 3) * TileSize, sy = (row / 3) * TileSize;
            const int left = 36 + 154 * column(row), top = 285 + TileSize * line(row);
            for (int k = 0; k < 3; ++k)
                plat::stretchBlt(surface(), left + spacing * k, top, TileSize, TileSize, Picture3, sx, sy, TileSize, TileSize);
        }
        const int sx = (MagicRow % 3) * TileSize, sy = (MagicRow / 3) * TileSize;
        plat::stretchBlt(surface(), 36 + 154 + 5, 285 + TileSize * line(MagicRow), TileSize, TileSize, Picture3, sx, sy,
                         TileSize, TileSize);
    });
}

void Slots::PayoffValues(int firstRow, int lastRow, float wager) {
    batch([&] {
        for (int row = firstRow; row <= lastRow; ++row)
            if (row >= 0 && row < MagicRow)
                WinAmount(row, numfmt::roundHalfEven(double(wager) * G.PayoffMultiplier[std::size_t(row)]));
    });
}

void Slots::WinAmount(int row, int amount) {
    if (row < 0 || row >= MagicRow) return;
    const std::vector<int> cellsX = amountCellsX(row);
    const int y = 290 + 32 * line(row);
    const plat::Surface& digits = graphics().Digits;
    batch([&] {
        int placeValue = 1;
        for (auto x = cellsX.rbegin(); x != cellsX.rend(); ++x, placeValue *= 10) {
            const int digit = cellDigit(amount, placeValue);
            plat::bitBlt(surface(), *x, y, CellWidth, CellHeight, digits, digit < 0 ? UnlitGlyphX : digit * CellWidth, 0);
        }
    });
}

void Slots::CollectWinnings(int row, int amount) {
    G.Wager = 0;
    std::uint32_t noted = plat::GetTickCount();
    std::uint32_t delay = 0;
    while (amount >= 0) {
        waitUntilTick(noted, delay);
        WinAmount(row, amount);
        if (amount > 0) {
            G.Credits += 1;
            G.Winnings[std::size_t(G.GameNum)] += 1;
            PlayCreditSound();
        }
        ShowCredits();
        --amount;
        noted = plat::GetTickCount();
        delay = stepDelay(amount);
        plat::doEvents();
    }
}

}  // namespace zephran
