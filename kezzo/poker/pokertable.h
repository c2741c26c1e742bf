// The poker table's rules that need no window: the card slots, the count-up step, the hidden
// stacked-deal gesture and its two decks.
#pragma once

#include "cardshape.h"

#include <array>
#include <optional>

namespace kezzo {

// The card row: slot i (1..5) spans x CardLeft + CardStep (i - 1) to that plus CardWidth, and y
// CardTop to CardTop + CardHeight.
constexpr int CardTop = 218;
constexpr int CardLeft = 18;
constexpr int CardStep = 75;

constexpr int SlotX(int slot) { return CardLeft + CardStep * (slot - 1); }

// The slot whose card holds the point, both edges included; 0 off the cards and in the gaps.
int SlotAt(int x, int y);

// Credits added per count-up step: 10 for payouts above 250, else 1.
int CountUpStep(long long payout);

// The gesture's state after a mouse release on the table's own surface (buttons and shift as the
// form's mouse handlers give them).
int GestureRelease(int testCode, int button, int shift, int x, int y, bool dealPhase);

// Deck positions 1..10 (five dealt, then the five draw cards) for an armed gesture; nothing for
// any other code.
std::optional<std::array<int, 10>> StackedDeck(int testCode);

}  // namespace kezzo
