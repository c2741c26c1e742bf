/*
 * Finds the row a pay line wins and grows the jackpot by a stake. evaluate takes the game's table
 * from rulesOf and returns the first row that holds accepts, looking at the bonus trigger last.
 * Because wild symbols let one line fit several rows, the order of the table is part of the rules.
 */
#include "payrules.h"

#include <cmath>
#include <vector>

namespace zephran::payrules {

namespace {

constexpr int NoWild = -1;

// A row holds when each symbol of the line is `symbol` or the wild symbol.
struct RowRule {
    int row;
    int symbol;
    int wild;
};

struct GameRules {
    std::vector<RowRule> rows;  // in the order they are tested
    int triggerSymbol;          // on the middle wheel; NoWild for none
    Bonus bonus;
};

const GameRules& rulesOf(int game) {
    static const std::array<GameRules, 3> rules{{
        {{{0, 0, 7}, {1, 1, 7}, {2, 2, 7}, {3, 3, 7}, {4, 4, 7}, {5, 5, 7}, {6, 6, 7}},
         NoWild,
         Bonus::None},
        {{{0, 0, NoWild}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}, {6, 6, 0}},
         7,
         Bonus::FreeSpins},
        {{{0, 0, NoWild}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}, {6, 7, 0}},
         6,
         Bonus::SpinTilWin},
    }};
    // at() throws std::out_of_range for a game outside 0..2.
    return rules.at(game);
}

bool holds(const RowRule& rule, const Line& line) {
    for (int s : line)
        if (s != rule.symbol && s != rule.wild) return false;
    return true;
}

}  // namespace

Outcome evaluate(int game, const Line& line, const Multipliers& multipliers) {
    const GameRules& rules = rulesOf(game);
    for (const RowRule& rule : rules.rows)
        if (holds(rule, line)) return {rule.row, multipliers[rule.row], Bonus::None};
    if (rules.bonus != Bonus::None && line[1] == rules.triggerSymbol)
        return {BonusRow, multipliers[BonusRow], rules.bonus};
    return {};
}

float jackpotAfterStake(float jackpot, float stake) {
    const float grown = static_cast<float>(double(jackpot) + double(stake) * 0.1);
    // A jackpot of 50 and a stake of 3 give about 50.3; times 100 plus 0.5, floored, is 5030, so
    // 50.30 is kept.
    return static_cast<float>(std::floor(double(grown) * 100 + 0.5) / 100);
}

}  // namespace zephran::payrules
