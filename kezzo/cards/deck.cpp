/*
 * Holds the card arithmetic, the shuffle and two small table helpers. Codes become suit and rank
 * by division by 13, and a shuffled deck is just those codes rearranged in place. The rank, red
 * and suit globals are shared state: SetBlackjackPoints overwrites the rank where it stands, so
 * the original rank must be read before that call.
 */
#include "deck.h"

#include "files.h"
#include "random.h"
#include "sound.h"
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kezzo {

int CurCardRank = 0;
int CardRed = 0;
int CardSuitIdx = 0;

namespace {

constexpr int ShufflePasses = 20;

// Int(Rnd x n) + 1: a position 1..n.
int randomPosition(int n) {
    const int j = int(std::floor(double(plat::Rnd()) * n)) + 1;
    return std::clamp(j, 1, n);
}

}  // namespace

int CardSuit(int code) {
    // Rounds down, so the joker's 110 gives 8.
    return int(std::floor((code - 1) / 13.0));
}

int CardRank(int code) {
    // Kings are the multiples of 13 and leave remainder 0: 26 gives 13, while 27 gives 1, an ace.
    const int r = code % 13;
    return r == 0 ? 13 : r;
}

void ShuffleDeck(DeckArray& deck, int deckSize, const std::string& gameType) {
    // Keeps every index inside the array; a negative size becomes 0 and leaves the deck untouched.
    deckSize = std::clamp(deckSize, 0, ShoeSize);
    for (int i = 1; i <= deckSize; ++i) deck[std::size_t(i)] = i;
    if (deckSize == 0) return;
    plat::Randomize();
    for (int pass = 0; pass < ShufflePasses; ++pass) {
        for (int i = 1; i <= deckSize; ++i) std::swap(deck[std::size_t(i)], deck[std::size_t(randomPosition(deckSize))]);
    }
    if (deckSize == OneDeck && gameType == "Joker") {
        plat::Randomize();
        deck[std::size_t(randomPosition(deckSize))] = Joker;
    }
}

void SetBlackjackPoints() {
    // The else matters, as an ace just turned into 11 would otherwise match the court-card range
    // and drop to 10. A second call on the same ace does exactly that.
    if (CurCardRank == 1)
        CurCardRank = 11;
    else if (CurCardRank >= 11 && CurCardRank <= 13)
        CurCardRank = 10;
}

void PlayCardSound(int soundOn) {
    if (soundOn != 1) return;
    plat::sound::play(plat::dataPath("snd20.WAV"), plat::sound::Sync);
}

void DrawBevelFrame(plat::Surface& form, int left, int top, int right, int bottom) {
    const plat::Color black = plat::QBColor(0), grey = plat::QBColor(8), white = plat::QBColor(15);
    form.line(left - 1, bottom + 1, left - 1, top - 1, black);
    form.line(left - 1, top - 1, right + 1, top - 1, black);
    form.line(right + 1, top - 1, right + 1, bottom + 1, black);
    form.line(right + 1, bottom + 1, left - 1, bottom + 1, black);
    form.line(left - 2, bottom + 2, left - 2, top - 2, grey);
    form.line(left - 2, top - 2, right + 2, top - 2, grey);
    form.line(right + 2, top - 2, right + 2, bottom + 2, white);
    form.line(right + 2, bottom + 2, left - 2, bottom + 2, white);
}

}  // namespace kezzo
