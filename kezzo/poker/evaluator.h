// The video-poker hand evaluator: five card codes, the variant and the bet in; the winning row, the
// payout and the hand sorted by rank out. No window, no state, no allocation.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kezzo::poker {

enum class Variant { Jacks, Joker, Deuces };

// "Jacks" and "Joker" name their variants (exact comparison); every other game type plays deuces wild.
Variant VariantOf(std::string_view gameType);

// Rows of the variant's pay table, the losing row last: 10, 12 or 11. Rows are `PokerStats` indexes.
int RowCount(Variant variant);
inline int LosingRow(Variant variant) { return RowCount(variant); }
constexpr int RoyalRow = 1;

// Rank value of an ace and of the joker once the hand is ranked.
constexpr int AceHigh = 14;
constexpr int JokerRank = 15;

using Cards = std::array<int, 5>;  // slots 1..5 as indexes 0..4

struct Result {
    int row = 0;     // the winning row, LosingRow for a loss
    int payout = 0;  // credits won by the whole bet, 0 for a loss
    // The hand after the sort, highest rank first: card codes, rank values (ace 14, joker 15) and
    // suits (0..3, 8 for the joker), the three rows of the table's `Hand`.
    Cards code{};
    Cards rank{};
    Cards suit{};
};

// Decides one hand of five codes (1..52 or the joker) in dealt order; coinsBet is 1..5.
Result Evaluate(const Cards& dealt, Variant variant, int coinsBet);

// The result line for a row and its payout: the row's text, the payout in decimal and "!" where the
// table marks it; "Play Kezzo Video Poker" for the losing row; empty for a row the variant lacks.
std::string ResultText(Variant variant, int row, int payout);

}  // namespace kezzo::poker
