/*
 * Scores blackjack hands and places their cards. Callers add CardPoints, with aces at 11, and keep
 * their own count of soft aces, which ApplyAceRule lowers together with the total; DealerDraws
 * then decides on both.
 */
#include "bj_rules.h"

#include "deck.h"

namespace kezzo {

namespace {
constexpr int RowLeft = 20;
constexpr int WideStep = 75;
constexpr int NarrowStep = 25;
constexpr std::size_t SplitColumn = 17;
}  // namespace

int CardPoints(int code) {
    // Works through the shared CurCardRank, so each call overwrites it.
    CurCardRank = CardRank(code);
    SetBlackjackPoints();
    return CurCardRank;
}

bool ApplyAceRule(int& total, int& softAces) {
    bool changed = false;
    while (total > 21 && softAces > 0) {
        --softAces;
        total -= 10;
        changed = true;
    }
    return changed;
}

bool DealerDraws(int dealerTotal, int dealerSoftAces, int playerTotal) {
    if (dealerTotal < 17) return true;
    return dealerTotal == 17 && dealerSoftAces > 0 && playerTotal < 22;
}

int RowCardX(int i) {
    if (i <= 3) return RowLeft + WideStep * (i - 1);
    return RowLeft + 2 * WideStep + NarrowStep * (i - 3);
}

std::string SplitResultLine(const std::string& handOne, const std::string& handTwo) {
    std::string line = handOne;
    // A first result of 17 characters or more gets no padding, and the second follows directly.
    if (line.size() < SplitColumn) line.append(SplitColumn - line.size(), ' ');
    return line + handTwo;
}

}  // namespace kezzo
