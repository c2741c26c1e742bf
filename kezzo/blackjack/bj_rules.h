// Blackjack scoring without a window: card points, the ace rule, the dealer's drawing rule, the
// card places of a row and the split result line.
#pragma once

#include <string>

namespace kezzo {

// Points of a shoe card 1..104: ace 11, court cards 10, every other rank its number.
int CardPoints(int code);

// While the total is over 21 and an ace still counts 11, that ace counts 1 instead. Returns
// whether any ace changed.
bool ApplyAceRule(int& total, int& softAces);

// The dealer draws below 17, and on a soft 17 unless the player's total is over 21 (split hand
// two busted).
bool DealerDraws(int dealerTotal, int dealerSoftAces, int playerTotal);

// x of the i-th card (from 1) of a row: 20, 95, 170, then 25 apart (195, 220, ...).
int RowCardX(int i);

// The two split results on one line, the second beginning at the 18th character.
std::string SplitResultLine(const std::string& handOne, const std::string& handTwo);

}  // namespace kezzo
