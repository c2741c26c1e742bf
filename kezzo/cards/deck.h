// Card codes, the deck and its shuffle, blackjack points, the card sound and the sunken table frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plat {
class Surface;
}

namespace kezzo {

// Card codes: 0 the empty placeholder slot, 1..52 one deck (13 x suit + rank, suits clubs,
// hearts, diamonds, spades), 53..104 the second deck of the shoe, 110 the joker.
constexpr int Placeholder = 0;
constexpr int Joker = 110;
constexpr int ShoeSize = 104;

// Positions 1..104 in dealing order; position 0 is unused.
using DeckArray = std::array<int, ShoeSize + 1>;

// Suit 0..3 of a code 1..52, 8 for the joker.
int CardSuit(int code);
// Rank 1..13 of a code 1..104.
int CardRank(int code);

}  // namespace kezzo
