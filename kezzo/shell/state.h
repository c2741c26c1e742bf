// The card tables' shared state: bank, sound flag, current game, deck, the visit's counters and the
// program strings. Money and counters are wide integers, so no sum ever wraps.
#pragma once

#include "deck.h"

#include <array>
#include <cstdint>
#include <string>

namespace kezzo {

struct SharedState {
    std::int64_t Credits = 0;
    std::int64_t StartCredits = 0;
    std::int64_t Borrowed = 0;
    int SoundOn = 0;
    std::string GameType;  // "Jacks", "Joker", "Deuces" or "BJ", compared exactly

    DeckArray Deck{};
    int DeckSize = 0;

    std::array<std::int64_t, 15> PokerStats{};  // rows 1..12 of the visit; 0, 13 and 14 unused
    std::int64_t BJWon = 0;
    std::int64_t BJLost = 0;
    std::int64_t BJPushes = 0;
    std::int64_t BJBlackjacks = 0;
    std::int64_t BJInsurance = 0;

    std::string AppPath;
    std::string ProductName;
    std::string Version;
    std::string AboutText;
    std::string JacksBmp;
    std::string JokerBmp;
    std::string DeuceBmp;
    std::string CRLF;
};

// The one shared state of the run.
extern SharedState G;

// Sets the program folder, the strings and the starting values (the first steps of Main).
void InitSharedState(const std::string& programFolder);

}  // namespace kezzo
