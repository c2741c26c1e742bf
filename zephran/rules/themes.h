// Reel themes, wheel strips, pay multipliers and the layout of a painted wheel strip.
#pragma once

#include "state.h"

#include <array>
#include <string>
#include <vector>

namespace zephran {

constexpr int ThemeCount = 4;
constexpr int StripLength = 28;
constexpr int SymbolSize = 64;
constexpr int SmallSymbolSize = 32;  // the small sheet of the pay table
constexpr int SymbolPitch = 66;
constexpr int StripTurn = StripLength * SymbolPitch;  // 1848
constexpr int StripHeight = 1980;
constexpr int ReelWindowHeight = 132;

struct Theme {
    const char* menuCaption;
    const char* name;  // Name and Title
    std::int16_t gameNum;
    const char* picFile;
    const char* picFile2;
};
const Theme& theme(int index);

// Fills GameInfo for theme index 0..3; any other index leaves it unchanged.
void SetGameInfo(int index);
// Trailing (and leading) blanks removed, as the record's readers do.
std::string trimmed(const std::string& s);

// The 28-digit strip of a wheel of a game; bonus selects the middle wheel's bonus variant.
const std::string& wheelStrip(int game, int wheel, bool bonus);
// Whether the middle wheel of the game in play uses its bonus strip now.
bool bonusStripInUse(int game, int freeSpins, int spinTilWin);
const std::array<std::int16_t, 8>& payMultipliers(int game);

// One copy of a strip-painting plan: rows [srcRow, srcRow + rows) of the symbol's cell go to
// row dstRow of the strip picture.
struct StripCopy {
    int symbol;
    int srcRow;
    int rows;
    int dstRow;
};
std::vector<StripCopy> stripPaintPlan(const std::string& strip);
// Top-left of symbol s in a sheet of cells of the given size, three to a row.
inline int sheetX(int symbol, int cell) { return (symbol % 3) * cell; }
inline int sheetY(int symbol, int cell) { return (symbol / 3) * cell; }

// Starts a new bank for the game in play unless KeepCredits is 1; always ensures a jackpot.
void ResetBank();

}  // namespace zephran
