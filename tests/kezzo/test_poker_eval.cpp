// The video-poker hand evaluator without a window: hands of each variant, the sort, the result
// line, and every possible hand of each deck counted per row.
#include "deck.h"
#include "evaluator.h"
#include "everyhand.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace kezzo::poker;

// Lets the type travel through QVariant as a test data column for addColumn and QFETCH. The macro
// has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(kezzo::poker::Variant)
Q_DECLARE_METATYPE(kezzo::poker::Cards)

namespace {

// "AS" ace of spades, "TD" ten of diamonds, "2C" deuce of clubs, "JK" the joker.
int card(const char* name) {
    // The joker must be caught before the lookup, since J is also the jack and K is no suit
    // letter: "JC" goes on as the jack of clubs, while "JK" would find no suit.
    if (name[0] == 'J' && name[1] == 'K') return kezzo::Joker;
    const char* ranks = "A23456789TJQK";
    const char* suits = "CHDS";
    // The position in the string gives the rank, from 1 for the ace to 13 for the king. The
    // letters have to be known ones in upper case, as strchr returns null for others and the
    // subtraction would mean nothing.
    const int rank = int(std::strchr(ranks, name[0]) - ranks) + 1;
    const int suit = int(std::strchr(suits, name[1]) - suits);
    // "TD" has rank 10 and suit 2, so its code is 13 * 2 + 10 = 36; "AS" gives 13 * 3 + 1 = 40.
    return 13 * suit + rank;
}

// Expects five names with exactly one space between them; a doubled space would yield an empty
// name and shift the rest. The order is kept, which the sorting tests depend on.
Cards hand(const QString& names) {
    const QStringList parts = names.split(' ');
    Cards codes{};
    for (int k = 0; k < 5; ++k) codes[k] = card(parts[k].toLatin1().constData());
    return codes;
}

using RowCounts = std::vector<long>;  // index 0 unused

// Evaluates every set of five different cards of the deck once.
RowCounts countRows(const std::vector<int>& deck, Variant variant) {
    // Rows are numbered from 1, so the vector needs one more entry than there are rows, and entry
    // 0 stays at zero like the leading 0 in the expected lists.
    RowCounts counts(RowCount(variant) + 1, 0);
    testenv::forEveryHand(deck, [&](const Cards& c) { ++counts[Evaluate(c, variant, 1).row]; });
    return counts;
}

// The codes go in ascending with the joker added last, and no code appears twice, so choosing five
// different positions gives five different cards.
std::vector<int> deckOf52(bool withJoker) {
    std::vector<int> deck;
    for (int code = 1; code <= 52; ++code) deck.push_back(code);
    if (withJoker) deck.push_back(kezzo::Joker);
    return deck;
}

}  // namespace

// Comes after the unnamed namespace has closed because the macro needs global scope, and before
// the class, whose data columns use the type.
Q_DECLARE_METATYPE(RowCounts)

class PokerEvalTest : public QObject {
    Q_OBJECT

private slots:
    void decidesTheHand_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("payout");
        QTest::addColumn<QString>("text");

        const Variant J = Variant::Jacks, W = Variant::Joker, D = Variant::Deuces;
        // The fifth coin lifts the natural royal out of proportion: one coin pays 250 and four pay
        // 4 * 250 = 1000, but five pay 4000 instead of 1250.
        QTest::newRow("jacks royal 5 coins") << J << "KS AS TS QS JS" << 5 << 1 << 4000 << "Royal Flush pays 4000!";
        QTest::newRow("jacks royal 4 coins") << J << "AS KS QS JS TS" << 4 << 1 << 1000 << "Royal Flush pays 1000!";
        QTest::newRow("jacks royal 1 coin") << J << "TS JS QS KS AS" << 1 << 1 << 250 << "Royal Flush pays 250!";
        // The ace also counts as one, so it can end a straight at either side, but not in the
        // middle: Q K A 2 3 below is a losing hand.
        QTest::newRow("jacks ace-low straight flush") << J << "AH 2H 3H 4H 5H" << 1 << 2 << 50 << "Straight Flush pays 50!";
        QTest::newRow("jacks ace-low straight flush 5 coins") << J << "AH 2H 3H 4H 5H" << 5 << 2 << 250 << "Straight Flush pays 250!";
        QTest::newRow("jacks king-high straight flush") << J << "9C KC TC QC JC" << 1 << 2 << 50 << "Straight Flush pays 50!";
        QTest::newRow("jacks ace-low straight") << J << "AH 2C 3H 4D 5S" << 1 << 6 << 4 << "Straight pays 4!";
        QTest::newRow("jacks ace-high straight") << J << "AH KC QH JD TS" << 1 << 6 << 4 << "Straight pays 4!";
        QTest::newRow("jacks no wrap-around straight") << J << "QH KC AH 2D 3S" << 1 << 10 << 0 << "Play Kezzo Video Poker";
        QTest::newRow("jacks pair of tens") << J << "TH TC 4H 7D 2S" << 1 << 10 << 0 << "Play Kezzo Video Poker";
        QTest::newRow("jacks pair of jacks") << J << "JH 4C JD 7D 2S" << 1 << 9 << 1 << "Jacks or Better pays 1";
        QTest::newRow("jacks pair of aces 3 coins") << J << "3H AC 9D 7D AS" << 3 << 9 << 3 << "Jacks or Better pays 3";
        QTest::newRow("jacks four queens") << J << "QH QC 4H QD QS" << 1 << 3 << 25 << "4 of a Kind pays 25!";
        // After the sort the king comes first and the threes fill places two to five, so the four
        // equal cards must be found there as well as at the front.
        QTest::newRow("jacks four threes, higher kicker") << J << "3H 3C KH 3D 3S" << 1 << 3 << 25 << "4 of a Kind pays 25!";
        QTest::newRow("jacks full house") << J << "5H 9C 5D 9D 5S" << 1 << 4 << 8 << "Full House pays 8!";
        QTest::newRow("jacks flush") << J << "2D 9D KD 5D 7D" << 1 << 5 << 5 << "Flush pays 5!";
        QTest::newRow("jacks three of a kind") << J << "8H 8C KD 8S 2D" << 2 << 7 << 6 << "3 of a Kind pays 6!";
        QTest::newRow("jacks two pair") << J << "4H 9C 4D 9S KD" << 1 << 8 << 2 << "2 Pair pays 2!";
        // The sorted hand is A 4 4 3 3, with both pairs behind the odd card, another position the
        // search for pairs has to cover.
        QTest::newRow("jacks two low pairs, high kicker") << J << "AH 3C 3D 4S 4D" << 1 << 8 << 2 << "2 Pair pays 2!";

        // A royal completed by the joker has a row of its own, below five of a kind, and pays 100
        // per coin. Five coins give a plain 500, without the jump of the natural royal.
        QTest::newRow("joker royal, joker as ten") << W << "JK AH KH QH JH" << 1 << 3 << 100 << "Royal Flush (Joker) pays 100!";
        QTest::newRow("joker royal, joker as ace") << W << "KH QH JK JH TH" << 1 << 3 << 100 << "Royal Flush (Joker) pays 100!";
        QTest::newRow("joker royal, joker inside") << W << "AD KD JK JD TD" << 5 << 3 << 500 << "Royal Flush (Joker) pays 500!";
        QTest::newRow("joker natural royal 5 coins") << W << "AS KS QS JS TS" << 5 << 1 << 4000 << "Royal Flush pays 4000!";
        QTest::newRow("joker five sevens") << W << "7H 7C JK 7D 7S" << 1 << 2 << 200 << "5 of a Kind pays 200!";
        QTest::newRow("joker three sevens and a four") << W << "7H 7C JK 7D 4S" << 1 << 5 << 20 << "4 of a Kind pays 20!";
        QTest::newRow("joker two sevens, two fives") << W << "7H 5C JK 7D 5S" << 1 << 6 << 7 << "Full House pays 7!";
        // The joker pairs up with the highest card, so a lone ace or king is enough for this row,
        // while a queen makes a pair that pays nothing.
        QTest::newRow("joker with ace, 9, 6, 3") << W << "AH 9C JK 6D 3S" << 1 << 11 << 1 << "Kings or Better pays 1";
        QTest::newRow("joker with king, 9, 6, 3") << W << "KH 9C JK 6D 3S" << 1 << 11 << 1 << "Kings or Better pays 1";
        QTest::newRow("joker with queen, 9, 6, 3") << W << "QH 9C JK 6D 3S" << 1 << 12 << 0 << "Play Kezzo Video Poker";
        // The ace counts as one here and the joker fills in as the deuce, giving A 2 3 4 5.
        QTest::newRow("joker with ace, 5, 4, 3 mixed") << W << "AH 5C JK 4D 3S" << 1 << 8 << 3 << "Straight pays 3!";
        QTest::newRow("joker with ace, 5, 4, 3 suited") << W << "AH 5H JK 4H 3H" << 1 << 4 << 50 << "Straight Flush pays 50!";
        QTest::newRow("joker with four in a row") << W << "9H 8C JK 7D 6S" << 1 << 8 << 3 << "Straight pays 3!";
        // The joker takes the place of the seven. In the next row 9 8 5 4 lacks both seven and
        // six, which one joker cannot fill.
        QTest::newRow("joker filling a gap") << W << "9H 8C JK 6D 5S" << 1 << 8 << 3 << "Straight pays 3!";
        QTest::newRow("joker with a gap too wide") << W << "9H 8C JK 5D 4S" << 1 << 12 << 0 << "Play Kezzo Video Poker";
        QTest::newRow("joker with four suited") << W << "9H 4H JK 6H KH" << 1 << 7 << 5 << "Flush pays 5!";
        QTest::newRow("joker with a low pair") << W << "4H 4C JK 9D 6S" << 1 << 9 << 2 << "Three of a Kind pays 2";
        QTest::newRow("no joker, pair of kings") << W << "KH KC 4H 9D 6S" << 1 << 11 << 1 << "Kings or Better pays 1";
        QTest::newRow("no joker, pair of queens") << W << "QH QC 4H 9D 6S" << 1 << 12 << 0 << "Play Kezzo Video Poker";
        QTest::newRow("no joker, two pair") << W << "QH QC 4H 4D 6S" << 2 << 10 << 2 << "2 Pair pays 2";
        QTest::newRow("no joker, three of a kind") << W << "6H QC 6C 4D 6S" << 1 << 9 << 2 << "Three of a Kind pays 2";

        // Four deuces pay in proportion, 5 * 200 = 1000; the jump at five coins belongs to the
        // natural royal alone.
        QTest::newRow("deuces four deuces") << D << "2H KC 2C 2D 2S" << 1 << 2 << 200 << "4 Deuces pays 200!";
        QTest::newRow("deuces four deuces 5 coins") << D << "2H KC 2C 2D 2S" << 5 << 2 << 1000 << "4 Deuces pays 1000!";
        QTest::newRow("deuces natural royal 5 coins") << D << "AD KD QD JD TD" << 5 << 1 << 4000 << "Royal Flush pays 4000!";
        QTest::newRow("deuces royal, deuce as ten") << D << "AD KD 2S QD JD" << 1 << 3 << 25 << "Royal Flush (Deuces) pays 25!";
        QTest::newRow("deuces royal, deuce as ace") << D << "KD QD JD TD 2C" << 1 << 3 << 25 << "Royal Flush (Deuces) pays 25!";
        // Three deuces and the king of clubs would also make four kings, but the best row has to
        // win, and king and ten of one suit can be filled up to a royal.
        QTest::newRow("deuces royal with three deuces") << D << "2H KC 2C 2D TC" << 1 << 3 << 25 << "Royal Flush (Deuces) pays 25!";
        QTest::newRow("deuces two deuces, three sevens") << D << "7H 2C 7C 2D 7S" << 1 << 4 << 15 << "5 of a Kind pays 15!";
        // Nine to king spans five ranks, so three deuces fill the gap as ten, jack and queen. With
        // an eight the span is six ranks, and the hand drops to four kings.
        QTest::newRow("deuces three deuces, king and 9 suited") << D << "2H KH 2C 2D 9H" << 1 << 5 << 9 << "Straight Flush pays 9!";
        QTest::newRow("deuces three deuces, king and 8") << D << "2H KH 2C 2D 8H" << 1 << 6 << 5 << "4 of a Kind pays 5!";
        QTest::newRow("deuces one deuce, 9 9 5 5") << D << "9H 5C 2D 9D 5S" << 1 << 7 << 3 << "Full House pays 3!";
        // Two pair has no row in this variant, and a natural pair has none either, so both end in
        // the losing row 11.
        QTest::newRow("deuces natural two pair") << D << "9H 5C 3D 9D 5S" << 1 << 11 << 0 << "Play Kezzo Video Poker";
        QTest::newRow("deuces natural pair of aces") << D << "AH AC 3D 9D 5S" << 1 << 11 << 0 << "Play Kezzo Video Poker";
        // The deuces stand for two and four between ace, three and five. The straight in row 9
        // comes before the three of a kind that two deuces would make as well.
        QTest::newRow("deuces two deuces, ace 5 3 mixed") << D << "AH 2C 5D 2D 3S" << 1 << 9 << 2 << "Straight pays 2!";
        QTest::newRow("deuces one deuce, ace 5 4 3") << D << "AH 2C 5D 4D 3S" << 1 << 9 << 2 << "Straight pays 2!";
        QTest::newRow("deuces one deuce, flush") << D << "AH 2C 9H 4H 6H" << 1 << 8 << 2 << "Flush pays 2!";
        QTest::newRow("deuces one deuce, a pair") << D << "AH 2C AD 4H 6S" << 3 << 10 << 3 << "3 of a Kind pays 3";
        QTest::newRow("deuces one deuce, nothing") << D << "AH 2C JD 4H 6S" << 1 << 11 << 0 << "Play Kezzo Video Poker";
        QTest::newRow("deuces natural straight flush") << D << "3S 4S 5S 6S 7S" << 1 << 5 << 9 << "Straight Flush pays 9!";
    }
    void decidesTheHand() {
        QFETCH(Variant, variant);
        QFETCH(QString, cards);
        QFETCH(int, coins);
        QFETCH(int, row);
        QFETCH(int, payout);
        QFETCH(QString, text);
        const Result r = Evaluate(hand(cards), variant, coins);
        QCOMPARE(r.row, row);
        QCOMPARE(r.payout, payout);
        // The line is built from the evaluator's own row and payout, so it is right only if all
        // three results fit together.
        QCOMPARE(QString::fromStdString(ResultText(variant, r.row, r.payout)), text);
    }

    // Highest rank first, by exchanges that never trade equal ranks; the result keeps codes,
    // rank values and suits together.
    void sortsByRank_data() {
        // The last two columns are in sorted order: ranks have the ace as 14 and the joker as 15,
        // and suits are 0 to 3 for clubs, hearts, diamonds and spades.
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("dealt");
        QTest::addColumn<QString>("sorted");
        QTest::addColumn<Cards>("ranks");
        QTest::addColumn<Cards>("suits");

        // Take each place in turn and exchange it with every later card that ranks higher: KD and
        // then AC reach the first place, 9S and then KD the second, and 9S the third, which leaves
        // 3C ahead of 3H.
        QTest::newRow("the threes stay in dealt order")
            << Variant::Jacks << "3C KD 3H 9S AC" << "AC KD 9S 3C 3H" << Cards{14, 13, 9, 3, 3} << Cards{0, 2, 3, 0, 1};
        // A higher card exchanged past the pair reverses it.
        QTest::newRow("the threes change places")
            << Variant::Jacks << "3C 3H 9S 5D 4S" << "9S 5D 4S 3H 3C" << Cards{9, 5, 4, 3, 3} << Cards{3, 2, 3, 1, 0};
        // The wild cards end up at opposite ends: the joker ranks above the ace and sorts to the
        // front, while deuces keep rank 2 and gather at the back.
        QTest::newRow("the joker first")
            << Variant::Joker << "4H AC JK KD 4C" << "JK AC KD 4H 4C" << Cards{15, 14, 13, 4, 4} << Cards{8, 0, 2, 1, 0};
        QTest::newRow("the deuces last")
            << Variant::Deuces << "2H 7C 2S 9D 2C" << "9D 7C 2S 2H 2C" << Cards{9, 7, 2, 2, 2} << Cards{2, 0, 3, 1, 0};
    }
    void sortsByRank() {
        QFETCH(Variant, variant);
        QFETCH(QString, dealt);
        QFETCH(QString, sorted);
        QFETCH(Cards, ranks);
        QFETCH(Cards, suits);
        const Result r = Evaluate(hand(dealt), variant, 1);
        // The three arrays are compared separately, because a sort that moved the codes without
        // their ranks or suits would still pass the first check.
        QCOMPARE(r.code, hand(sorted));
        QCOMPARE(r.rank, ranks);
        QCOMPARE(r.suit, suits);
    }

    // The value 8 lies outside the real suits 0 to 3, so the joker never matches another card by
    // suit and a flush has to allow for it. Reading suit[0] relies on the joker being sorted
    // first.
    void jokerSuitIsEight() {
        const Result r = Evaluate(hand("JK 2C 3C 4C 5C"), Variant::Joker, 1);
        QCOMPARE(r.suit[0], 8);
        QCOMPARE(r.row, 4);  // straight flush, the joker as ace or six
    }

    // The names have to match exactly, capitals included. Anything else falls back to Deuces, as
    // "joker" and "BJ" show.
    void mapsTheGameType_data() {
        QTest::addColumn<QString>("gameType");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("rows");
        QTest::newRow("Jacks") << "Jacks" << Variant::Jacks << 10;
        QTest::newRow("Joker") << "Joker" << Variant::Joker << 12;
        QTest::newRow("Deuces") << "Deuces" << Variant::Deuces << 11;
        QTest::newRow("joker in lower case") << "joker" << Variant::Deuces << 11;
        QTest::newRow("blackjack") << "BJ" << Variant::Deuces << 11;
        QTest::newRow("empty") << "" << Variant::Deuces << 11;
    }
    void mapsTheGameType() {
        QFETCH(QString, gameType);
        QFETCH(Variant, variant);
        QFETCH(int, rows);
        const Variant v = VariantOf(gameType.toStdString());
        QCOMPARE(v, variant);
        QCOMPARE(RowCount(v), rows);
        // The losing hand is the last row of each table, so its number equals the row count.
        QCOMPARE(LosingRow(v), rows);
    }

    // Valid rows run from 1 to RowCount, and the two numbers just outside give no text even with a
    // payout of 5. The last row inside still returns the line for a losing hand.
    void resultTextOutsideTheTableIsEmpty() {
        for (const Variant v : {Variant::Jacks, Variant::Joker, Variant::Deuces}) {
            QVERIFY(ResultText(v, 0, 5).empty());
            QVERIFY(ResultText(v, RowCount(v) + 1, 5).empty());
            QCOMPARE(ResultText(v, RowCount(v), 0), std::string("Play Kezzo Video Poker"));
        }
    }

    // Every hand decided in every one of its 120 dealt orders gives the same row; a sample of each deck.
    void dealtOrderDoesNotMatter_data() {
        QTest::addColumn<Variant>("variant");
        QTest::newRow("Jacks") << Variant::Jacks;
        QTest::newRow("Joker") << Variant::Joker;
        QTest::newRow("Deuces") << Variant::Deuces;
    }
    void dealtOrderDoesNotMatter() {
        QFETCH(Variant, variant);
        const std::vector<int> deck = deckOf52(variant == Variant::Joker);
        const int n = int(deck.size());
        long index = 0;
        int checked = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e) {
                            // The index has to advance for skipped hands too, so that one hand in
                            // 1009 is taken from the whole deck. Of the 2598960 hands of 52 cards
                            // that leaves 2576, and with the joker 2845 of 2869685.
                            if (index++ % 1009 != 0) continue;
                            Cards cards{deck[a], deck[b], deck[c], deck[d], deck[e]};
                            const int row = Evaluate(cards, variant, 1).row;
                            // next_permutation stops after the highest order, so only a start from
                            // the sorted one visits all 120.
                            std::sort(cards.begin(), cards.end());
                            do {
                                const Result r = Evaluate(cards, variant, 1);
                                // QFAIL leaves the function, so the first order that disagrees
                                // ends the test and names the cards.
                                if (r.row != row)
                                    QFAIL(qPrintable(QString("hand %1 %2 %3 %4 %5: row %6, not %7")
                                                         .arg(cards[0]).arg(cards[1]).arg(cards[2])
                                                         .arg(cards[3]).arg(cards[4]).arg(r.row).arg(row)));
                            } while (std::next_permutation(cards.begin(), cards.end()));
                            ++checked;
                        }
        // Guards against a loop that passes because it examined almost nothing; both decks give
        // more than 2500 sampled hands.
        QVERIFY(checked > 2500);
    }

    void countsEveryHand_data() {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<RowCounts>("expected");
        // The counts add up to 2598960, the number of five-card hands from 52, so each hand falls
        // in exactly one row. The 36 straight flushes are nine per suit, the royal having its own
        // row.
        QTest::newRow("Jacks or Better, 52 cards")
            << Variant::Jacks
            << RowCounts{0, 4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
        // These add up to 2869685, the hands from 53 cards. Five of a kind occurs 13 times, once
        // per rank, and the joker royal 4 * 5 = 20 times, once for each card the joker can
        // replace.
        QTest::newRow("Joker Wild, 52 cards and the joker")
            << Variant::Joker
            << RowCounts{0, 4, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 262956, 2307672};
        // The sum is 2598960 again. Four deuces leave 48 choices for the fifth card, which is the
        // count in row 2.
        QTest::newRow("Deuces Wild, 52 cards")
            << Variant::Deuces
            << RowCounts{0, 4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080, 2119728};
    }
    void countsEveryHand() {
        QFETCH(Variant, variant);
        QFETCH(RowCounts, expected);
        const RowCounts counts = countRows(deckOf52(variant == Variant::Joker), variant);
        // Comparing row by row first names the row and both numbers when one is off. The
        // comparison of the whole vectors at the end adds the length and the unused entry 0.
        for (int row = 1; row < int(expected.size()); ++row)
            QVERIFY2(counts[row] == expected[row],
                     qPrintable(QString("row %1: %2, expected %3").arg(row).arg(counts[row]).arg(expected[row])));
        QCOMPARE(counts, expected);
    }
};

QTEST_MAIN(PokerEvalTest)
#include "test_poker_eval.moc"
