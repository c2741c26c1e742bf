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
constexpr int OneDeck = 52;
constexpr int ShoeSize = 104;

// Positions 1..104 in dealing order; position 0 is unused.
using DeckArray = std::array<int, ShoeSize + 1>;

// Suit 0..3 of a code 1..52 (clubs, hearts, diamonds, spades), 8 for the joker.
int CardSuit(int code);
// Rank 1..13 of a code 1..104 (1 ace, 11 jack, 12 queen, 13 king).
int CardRank(int code);

// Refills deck(1..deckSize) with the codes 1..deckSize and shuffles it: 20 passes, each position
// exchanged with a partner drawn from the whole deck. A 52-card "Joker" deck then gets the joker
// at one random position in place of the card there.
void ShuffleDeck(DeckArray& deck, int deckSize, const std::string& gameType);

// The card last composed by DrawCard: rank 1..13, 1 when red, suit 0..3. The blackjack table
// also loads CurCardRank itself and turns it into points with SetBlackjackPoints.
extern int CurCardRank;
extern int CardRed;
extern int CardSuitIdx;

// Replaces the rank in CurCardRank by its blackjack points: ace 11, court cards 10.
void SetBlackjackPoints();

// Plays the card sound to its end when soundOn is 1.
void PlayCardSound(int soundOn);

// The sunken frame with a black outline around the box (left, top)-(right, bottom).
void DrawBevelFrame(plat::Surface& form, int left, int top, int right, int bottom);

}  // namespace kezzo
