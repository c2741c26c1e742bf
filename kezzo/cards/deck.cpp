#include "deck.h"

namespace kezzo {

int CardSuit(int code) {
    // Rounds down, so the joker's 110 gives 8.
    return (code - 1) / 13;
}

int CardRank(int code) {
    const int r = code % 13;
    return r == 0 ? 13 : r;
}

}  // namespace kezzo
