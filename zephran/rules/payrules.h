// The pay line's rules per game: which row a line of three symbols wins, with wild symbols and
// bonus triggers, and the jackpot's share of a stake.
#pragma once

#include <array>
#include <cstdint>

namespace zephran::payrules {

enum class Bonus { None, FreeSpins, SpinTilWin };

constexpr int TopRow = 0;
constexpr int BonusRow = 7;
constexpr int NoRow = -1;

struct Outcome {
    int row = NoRow;      // the row that holds, BonusRow for a trigger, NoRow when nothing holds
    int multiplier = 0;   // that row's multiplier; 0 when nothing holds
    Bonus bonus = Bonus::None;

    bool operator==(const Outcome&) const = default;
};

using Line = std::array<int, 3>;  // left, middle, right symbol on the pay line
using Multipliers = std::array<std::int16_t, 8>;

// Tests the game's rows in order; a bonus trigger counts only when no row holds.
Outcome evaluate(int game, const Line& line, const Multipliers& multipliers);

// The top award also pays the whole jackpot.
inline bool isTopAward(int multiplier, const Multipliers& multipliers) {
    return multiplier > 0 && multiplier == multipliers[TopRow];
}

// The jackpot after a stake of `stake` credits: grown by 10 % of it and kept to whole cents.
float jackpotAfterStake(float jackpot, float stake);

}  // namespace zephran::payrules
