/*
 * Ranks a five-card hand by raising flags and looking them up in a pay table. The cards are sorted
 * by descending rank, the natural rules raise flags from neighbouring cards, and the joker or
 * deuce rules add more when wild cards are present. Several flags may be set at once, so the order
 * of the pay rows decides which one pays. The tables are constant and the working data is local,
 * so one hand leaves nothing behind for the next.
 */
#include "evaluator.h"

#include "deck.h"

#include <iterator>
#include <utility>

namespace kezzo::poker {

namespace {

// The hand flags, one bit each. Rules only ever raise a flag.
using Flags = unsigned;
enum Flag : unsigned {
    NoFlag = 0,
    IsFlush = 1u << 0,
    IsStraight = 1u << 1,
    IsStraightFlush = 1u << 2,
    IsRoyal = 1u << 3,
    IsFourKind = 1u << 4,
    IsFullHouse = 1u << 5,
    IsThreeKind = 1u << 6,
    IsTwoPair = 1u << 7,
    IsJacksPair = 1u << 8,
    IsKingsPair = 1u << 9,
    IsFiveKind = 1u << 10,
    IsJokerRoyal = 1u << 11,
    IsFourDeuces = 1u << 12,
    IsDeucesRoyal = 1u << 13,
};

inline void raise(Flags& f, Flag flag, bool when) { f |= when ? flag : NoFlag; }
inline bool has(Flags f, Flag flag) { return (f & flag) != 0; }

struct PayRow {
    Flag flag;  // NoFlag for the losing row
    int pays;   // per coin
    const char* text;
    bool exclaim;
};

constexpr int NaturalRoyalOnFiveCoins = 4000;
constexpr const char* LosingText = "Play Kezzo Video Poker";

// Row order is priority as well as display order: a full house also carries the three-of-a-kind
// and two-pair flags and must stand above both. The row number is the index plus 1, and the losing
// row must stay last because the search leaves it out.
constexpr PayRow JacksTable[] = {
    {IsRoyal, 250, "Royal Flush pays ", true},
    {IsStraightFlush, 50, "Straight Flush pays ", true},
    {IsFourKind, 25, "4 of a Kind pays ", true},
    {IsFullHouse, 8, "Full House pays ", true},
    {IsFlush, 5, "Flush pays ", true},
    {IsStraight, 4, "Straight pays ", true},
    {IsThreeKind, 3, "3 of a Kind pays ", true},
    {IsTwoPair, 2, "2 Pair pays ", true},
    {IsJacksPair, 1, "Jacks or Better pays ", false},
    {NoFlag, 0, LosingText, false},
};

// A pair of jacks or queens still raises IsJacksPair here, but no row tests that flag, so the hand
// loses.
constexpr PayRow JokerTable[] = {
    {IsRoyal, 250, "Royal Flush pays ", true},
    {IsFiveKind, 200, "5 of a Kind pays ", true},
    {IsJokerRoyal, 100, "Royal Flush (Joker) pays ", true},
    {IsStraightFlush, 50, "Straight Flush pays ", true},
    {IsFourKind, 20, "4 of a Kind pays ", true},
    {IsFullHouse, 7, "Full House pays ", true},
    {IsFlush, 5, "Flush pays ", true},
    {IsStraight, 3, "Straight pays ", true},
    {IsThreeKind, 2, "Three of a Kind pays ", false},
    {IsTwoPair, 1, "2 Pair pays ", false},
    {IsKingsPair, 1, "Kings or Better pays ", false},
    {NoFlag, 0, LosingText, false},
};

// No row tests the pair or two-pair flags, so those hands lose. Royals are split: the first row
// takes the natural one, the third the one completed by deuces.
constexpr PayRow DeucesTable[] = {
    {IsRoyal, 250, "Royal Flush pays ", true},
    {IsFourDeuces, 200, "4 Deuces pays ", true},
    {IsDeucesRoyal, 25, "Royal Flush (Deuces) pays ", true},
    {IsFiveKind, 15, "5 of a Kind pays ", true},
    {IsStraightFlush, 9, "Straight Flush pays ", true},
    {IsFourKind, 5, "4 of a Kind pays ", true},
    {IsFullHouse, 3, "Full House pays ", true},
    {IsFlush, 2, "Flush pays ", true},
    {IsStraight, 2, "Straight pays ", true},
    {IsThreeKind, 1, "3 of a Kind pays ", false},
    {NoFlag, 0, LosingText, false},
};

struct Table {
    const PayRow* rows;
    int count;
};

template <int N>
constexpr Table tableOf(const PayRow (&rows)[N]) {
    return {rows, N};
}

template <Variant V>
constexpr const auto& rowsOf() {
    if constexpr (V == Variant::Jacks) return JacksTable;
    else if constexpr (V == Variant::Joker) return JokerTable;
    else return DeucesTable;
}

Table payTable(Variant variant) {
    switch (variant) {
    case Variant::Jacks: return tableOf(rowsOf<Variant::Jacks>());
    case Variant::Joker: return tableOf(rowsOf<Variant::Joker>());
    case Variant::Deuces: break;
    }
    // Deuces falls out of the switch to this return, so every path yields a table.
    return tableOf(rowsOf<Variant::Deuces>());
}

// Walks the variant's table from the top: the first row whose flag is set, else the losing row.
// Expanded at compile time, so each row costs one test of a constant bit.
template <Variant V, std::size_t... I>
int firstRowSet(Flags f, std::index_sequence<I...>) {
    constexpr const auto& rows = rowsOf<V>();
    // Rows count from 1, so the array size is itself the number of the last row, 10 for Jacks. The
    // || fold stops at the first match, which overwrites this default.
    int row = int(std::size(rows));  // the losing row, which has no flag
    ((has(f, rows[I].flag) && (row = int(I) + 1, true)) || ...);
    return row;
}

template <Variant V>
int winningRow(Flags f) {
    // The minus 1 leaves out the losing row: a test against NoFlag can never succeed.
    return firstRowSet<V>(f, std::make_index_sequence<std::size(rowsOf<V>()) - 1>{});
}

// R and S are the sorted rank values and suits; R[0] is R1 of the rules. Conditions are joined with
// & and | rather than && and ||: every hand runs them, and branches on card values mispredict.
Flags naturalFlags(const Cards& R, const Cards& S) {
    // After the sort equal ranks are neighbours, so these four comparisons are enough to find
    // every group.
    const bool e01 = R[0] == R[1], e12 = R[1] == R[2], e23 = R[2] == R[3], e34 = R[3] == R[4];
    const bool flush = (S[0] == S[1]) & (S[1] == S[2]) & (S[2] == S[3]) & (S[3] == S[4]);
    // The second form is the low straight: the ace is sorted as 14, so A 2 3 4 5 arrives as 14 5 4
    // 3 2.
    const bool straight = ((R[1] == R[0] - 1) & (R[2] == R[1] - 1) & (R[3] == R[2] - 1) & (R[4] == R[3] - 1)) |
                          ((R[0] == 14) & (R[1] == 5) & (R[2] == 4) & (R[3] == 3) & (R[4] == 2));
    const bool threeKind = (e01 & e12) | (e12 & e23) | (e23 & e34);
    const bool twoPair = (e01 & e23) | (e01 & e34) | (e12 & e34);
    const bool jacksPair = (e01 & (R[0] > 10)) | (e12 & (R[1] > 10)) | (e23 & (R[2] > 10)) | (e34 & (R[3] > 10));
    const bool kingsPair = (e01 & (R[0] > 12)) | (e12 & (R[1] > 12)) | (e23 & (R[2] > 12)) | (e34 & (R[3] > 12));

    Flags f = NoFlag;
    raise(f, IsFlush, flush);
    raise(f, IsStraight, straight);
    raise(f, IsStraightFlush, straight & flush);
    // The king in second place rules out the low straight, which also starts with 14 but continues
    // with 5.
    raise(f, IsRoyal, straight & (R[0] == 14) & (R[1] == 13) & flush);
    raise(f, IsFourKind, (e01 & e12 & e23) | (e12 & e23 & e34));
    raise(f, IsThreeKind, threeKind);
    raise(f, IsTwoPair, twoPair);
    // Four of a kind passes this test too: with 9 9 9 9 4, e01 and e23 count as two pairs. It does
    // no harm, as every table lists four of a kind above the full house.
    raise(f, IsFullHouse, twoPair & threeKind);
    raise(f, IsJacksPair, jacksPair);
    raise(f, IsKingsPair, kingsPair);
    return f;
}

// The joker holds slot 1; R[1..4] and S[1..4] are the natural cards.
void applyJokerRules(Flags& f, const Cards& R, const Cards& S) {
    const int r2 = R[1], r3 = R[2], r4 = R[3], r5 = R[4];
    // The order of the group rules matters. Each reads a flag that still describes the natural
    // cards, so five of a kind must be decided before four of a kind is raised, and four before
    // three. With a joker and 9 9 9 4, the natural three becomes four; raising four first would
    // turn it into five.
    raise(f, IsFiveKind, has(f, IsFourKind));
    // The joker's suit is 8 and matches no natural card, so the natural flush test failed and only
    // the other four suits are compared.
    raise(f, IsFlush, S[1] == S[2] && S[2] == S[3] && S[3] == S[4]);
    // Lists the five ways to hold four of A K Q J 10, with the joker standing for the absent card.
    const bool royalRun = (r2 == 13 && r3 == 12 && r4 == 11 && r5 == 10) ||
                          (r2 == 14 && r3 == 12 && r4 == 11 && r5 == 10) ||
                          (r2 == 14 && r3 == 13 && r4 == 11 && r5 == 10) ||
                          (r2 == 14 && r3 == 13 && r4 == 12 && r5 == 10) ||
                          (r2 == 14 && r3 == 13 && r4 == 12 && r5 == 11);
    raise(f, IsJokerRoyal, has(f, IsFlush) && royalRun);
    raise(f, IsFourKind, has(f, IsThreeKind));
    raise(f, IsFullHouse, has(f, IsTwoPair));
    // Four natural cards may be consecutive, with the joker at an end, or have one gap of two that
    // it fills: 9 8 6 5 needs the 7. The last case is the low straight, an ace with three
    // different cards of 5 or less.
    raise(f, IsStraight, (r2 == r3 + 1 && r3 == r4 + 1 && r4 == r5 + 1) ||
                             (r2 == r3 + 1 && r3 == r4 + 1 && r4 == r5 + 2) ||
                             (r2 == r3 + 1 && r3 == r4 + 2 && r4 == r5 + 1) ||
                             (r2 == r3 + 2 && r3 == r4 + 1 && r4 == r5 + 1) ||
                             (r2 == 14 && r2 > r3 && r3 > r4 && r4 > r5 && r3 <= 5));
    raise(f, IsStraightFlush, has(f, IsStraight) && has(f, IsFlush));
    // Must follow the four-of-a-kind rule above, or a mere pair with the joker would be promoted
    // twice.
    raise(f, IsThreeKind, r2 == r3 || r3 == r4 || r4 == r5);
    raise(f, IsKingsPair, r2 >= 13);
}

// The d deuces hold the last slots; slots 1..5-d are the natural cards.
void applyDeuceRules(Flags& f, const Cards& R, const Cards& S, int d) {
    const int r1 = R[0], r2 = R[1], r3 = R[2], r4 = R[3];
    const auto threeToFive = [](int r) { return r >= 3 && r <= 5; };

    raise(f, IsFourDeuces, d == 4);

    // Four deuces need no case here, since their own row stands higher.
    raise(f, IsFiveKind, (d == 1 && r1 == r2 && r2 == r3 && r3 == r4) || (d == 2 && r1 == r2 && r2 == r3) ||
                             (d == 3 && r1 == r2));

    // With up to three deuces the first two slots are natural, so S[1] is the suit to match and
    // later deuces are skipped. With four, slot 2 is a deuce, but the result cannot matter because
    // the four-deuces row wins.
    bool suited = S[0] == S[1];
    for (int k = 2; k < 5; ++k) suited = suited && (S[k] == S[1] || R[k] == 2);
    raise(f, IsFlush, suited);

    bool straight = false;
    // Different naturals make a straight when they span fewer than five ranks, the deuces filling
    // the holes: 9 8 6 5 spans 4 and passes, K Q 9 8 spans 5 and fails. The second half of each
    // case counts the ace low.
    if (d == 1)
        straight = (r1 > r2 && r2 > r3 && r3 > r4 && r1 - r4 < 5) || (r1 == 14 && r2 == 5 && r3 == 4 && r4 == 3);
    else if (d == 2)
        straight = (r1 > r2 && r2 > r3 && r1 - r3 < 5) || (r1 == 14 && r2 > r3 && threeToFive(r2) && threeToFive(r3));
    else if (d == 3)
        straight = (r1 > r2 && r1 - r2 < 5) || (r1 == 14 && threeToFive(r2));
    raise(f, IsStraight, straight);

    raise(f, IsStraightFlush, has(f, IsStraight) && has(f, IsFlush));

    raise(f, IsFourKind, (d == 1 && ((r1 == r2 && r2 == r3) || (r2 == r3 && r3 == r4))) ||
                             (d == 2 && (r1 == r2 || r2 == r3)) || d == 3);

    // Only one deuce can lead here, as two deuces beside a pair already make four of a kind.
    raise(f, IsFullHouse, d == 1 && r1 == r2 && r3 == r4);

    raise(f, IsThreeKind, d == 2 || (d == 1 && (r1 == r2 || r2 == r3 || r3 == r4)));

    // The lowest natural card sits just before the deuces. If it is 10 or more, a straight flush
    // can only be a royal: A Q 10 with two deuces qualifies, while a low straight holds a 3, 4 or
    // 5.
    const int lowestNatural = d == 1 ? r4 : d == 2 ? r3 : r2;
    raise(f, IsDeucesRoyal, has(f, IsStraightFlush) && d <= 3 && lowestNatural >= 10);
}

template <Variant V>
Result evaluateAs(const Cards& dealt, int coinsBet) {
    Result out;
    Cards& code = out.code;
    Cards& R = out.rank;
    Cards& S = out.suit;

    // Each slot packed as rank value above its code (below 256), so the sort moves the two together.
    int slot[5];
    bool hasJoker = false;
    int deuceCount = 0;
    for (int k = 0; k < 5; ++k) {
        const int c = dealt[k];
        int rank = JokerRank;
        if (c == Joker) {
            hasJoker = true;
        } else {
            rank = CardRank(c);
            // Deuces are counted on the plain rank; only then is the ace lifted from 1 to 14 so
            // that it sorts highest.
            deuceCount += rank == 2;
            rank = rank == 1 ? AceHigh : rank;
        }
        slot[k] = rank << 8 | c;
    }

    // Exchanges only where a later slot ranks higher, so equal ranks never trade places. The
    // comparison takes the rank part of slot j alone: equal ranks then never compare lower.
#pragma GCC unroll 5
    for (int i = 0; i < 5; ++i) {
#pragma GCC unroll 5
        for (int j = i + 1; j < 5; ++j) {
            const int a = slot[i], b = slot[j];
            // Codes 9 and 22 are both nines, packed as 2313 and 2326. Masking the second gives
            // 2304, so 2313 is not lower and they stay in dealt order.
            const bool lower = a < (b & ~0xFF);
            slot[i] = lower ? b : a;
            slot[j] = lower ? a : b;
        }
    }

    for (int k = 0; k < 5; ++k) {
        R[k] = slot[k] >> 8;
        code[k] = slot[k] & 0xFF;
        S[k] = CardSuit(code[k]);
    }

    // Must run before the wild-card rules, which build on these flags.
    Flags f = naturalFlags(R, S);
    if constexpr (V == Variant::Joker) {
        if (hasJoker) applyJokerRules(f, R, S);
    } else if constexpr (V == Variant::Deuces) {
        if (deuceCount > 0) applyDeuceRules(f, R, S, deuceCount);
    }

    out.row = winningRow<V>(f);
    out.payout = rowsOf<V>()[out.row - 1].pays * coinsBet;
    // Five coins on a natural royal earn 4000 instead of 250 x 5 = 1250. Royals made with a joker
    // or deuces sit in row 3 and keep the plain multiple.
    if (out.row == RoyalRow && coinsBet == 5) out.payout = NaturalRoyalOnFiveCoins;
    return out;
}

}  // namespace

Variant VariantOf(std::string_view gameType) {
    if (gameType == "Jacks") return Variant::Jacks;
    if (gameType == "Joker") return Variant::Joker;
    return Variant::Deuces;
}

int RowCount(Variant variant) { return payTable(variant).count; }

Result Evaluate(const Cards& dealt, Variant variant, int coinsBet) {
    switch (variant) {
    case Variant::Jacks: return evaluateAs<Variant::Jacks>(dealt, coinsBet);
    case Variant::Joker: return evaluateAs<Variant::Joker>(dealt, coinsBet);
    case Variant::Deuces: break;
    }
    return evaluateAs<Variant::Deuces>(dealt, coinsBet);
}

std::string ResultText(Variant variant, int row, int payout) {
    const Table table = payTable(variant);
    if (row < 1 || row > table.count) return {};
    const PayRow& r = table.rows[row - 1];
    // The losing text stands alone, whatever payout is passed. Other rows append it: Jacks row 5
    // with 25 gives "Flush pays 25!".
    if (r.flag == NoFlag) return r.text;
    std::string text = r.text;
    text += std::to_string(payout);
    if (r.exclaim) text += '!';
    return text;
}

}  // namespace kezzo::poker
