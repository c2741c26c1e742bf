/*
 * Holds the fixed data of the themes and their games, and turns it into what the rest of the
 * program uses: the padded GameInfo texts, the strip and multipliers of a game, the copies that
 * paint a strip, and the starting bank. Themes are looked up by theme index, strips and
 * multipliers by game number; the last two themes share game 2. SetGameInfo and ResetBank write to
 * the shared state G, while the other functions only read their tables and arguments.
 */
#include "themes.h"

#include <stdexcept>

namespace zephran {

namespace {

constexpr Theme themes[ThemeCount] = {
    {"Zephran", "Zephran Slots", 0, "HIGH", "HIGHB"},
    {"Duzed uzu Zivo", "Duzed uzu Zivo", 1, "BBANK", "BBANKB"},
    {"Dizid aru Dodaruv", "Dizid aru Dodaruv", 2, "S&S0", "S&S0B"},
    {"Zidoziraradur Ovodo", "Zidoziraradur Ovodo", 2, "S&S1", "S&S1B"},
};

struct GameStrips {
    std::string wheel[3];
    std::string bonusMiddle;  // empty when the game has no bonus strip
};

// Neither bonus strip contains its game's trigger symbol (7 in game 1, 6 in game 2), so the middle
// wheel cannot trigger again while it is in use.
const GameStrips strips[3] = {
    {{"5467245763546150761352465423", "5624630563416562465362635641", "4652461453675126573640647563"}, ""},
    {{"6236546016456236546206356401", "6546230675465062534675041635", "6546032543651065406326345601"},
     "6546230650465062534605041635"},
    {{"7325747017475237547023757401", "7547371736054776207547520735", "7437057573712470747525737405"},
     "7547370730154770257047520735"},
};

// Row 7 stays 0 in every game; game 0 never writes it.
constexpr std::array<std::int16_t, 8> multipliers[3] = {
    {50, 20, 15, 10, 6, 4, 2, 0},
    {100, 25, 15, 10, 7, 5, 2, 0},
    {100, 25, 15, 12, 10, 5, 1, 0},
};

// Fills with blanks to a fixed width and cuts longer text, so readers need trimmed to get the bare
// name back.
std::string padded(const char* s, std::size_t width) {
    std::string out(s);
    out.resize(width, ' ');
    return out;
}

}  // namespace

const Theme& theme(int index) { return themes[index]; }

void SetGameInfo(int index) {
    if (index < 0 || index >= ThemeCount) return;
    const Theme& t = themes[index];
    G.GameInfo.Name = padded(t.name, 30);
    G.GameInfo.Title = padded(t.name, 30);
    G.GameInfo.PicFile = padded(t.picFile, 8);
    G.GameInfo.PicFile2 = padded(t.picFile2, 8);
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // An all-blank text has no first character to cut from, and substr would throw on npos.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

const std::string& wheelStrip(int game, int wheel, bool bonus) {
    const GameStrips& g = strips[game];
    if (wheel == 1 && bonus && !g.bonusMiddle.empty()) return g.bonusMiddle;
    return g.wheel[wheel];
}

bool bonusStripInUse(int game, int freeSpins, int spinTilWin) {
    return (game == 1 && freeSpins != 0) || (game == 2 && spinTilWin != 0);
}

const std::array<std::int16_t, 8>& payMultipliers(int game) { return multipliers[game]; }

// Puts symbol k at row 66 * k + 34, so a 132-row window starting at 66 * k shows it centred
// between halves of its neighbours. The half symbol 27 at the top and the repeated symbols 0 and 1
// at the end give the window the same view across the wrap. The strip must have all 28 digits.
std::vector<StripCopy> stripPaintPlan(const std::string& strip) {
    auto symbolAt = [&](int k) { return strip[std::size_t(k)] - '0'; };
    const int half = SymbolSize / 2;
    std::vector<StripCopy> plan;
    plan.push_back({symbolAt(27), half, half, 0});
    for (int k = 0; k < StripLength; ++k) plan.push_back({symbolAt(k), 0, SymbolSize, SymbolPitch * k + 34});
    plan.push_back({symbolAt(0), 0, SymbolSize, 1882});
    plan.push_back({symbolAt(1), 0, half, 1948});
    return plan;
}

void ResetBank() {
    const int g = G.GameNum;
    // Credits and Bankroll are shared by the games, but only the current game's counters are
    // reset.
    if (G.KeepCredits == 0) {
        G.Credits = 500;
        G.Bankroll = 500;
        G.Spins[g] = 0;
        G.Jackpot[g] = 50;
        G.Winnings[g] = 0;
        G.Wagers[g] = 0;
    }
    if (G.Jackpot[g] == 0) G.Jackpot[g] = 50;
    // The flag protects the credits for one call only; the next call starts a new bank unless it
    // is set again.
    G.KeepCredits = 0;
}

}  // namespace zephran
