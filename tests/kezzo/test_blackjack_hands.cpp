// Blackjack hands from a stacked shoe: naturals, insurance, doubles, splits, soft totals, the
// dealer's play, the settlement's texts, credits, counters and sounds.
#include "test_blackjack_table.h"

#include "bj_rules.h"
#include "random.h"

using namespace kezzo;
using bjtest::Ace;
using bjtest::card;
using bjtest::Jack;
using bjtest::King;
using bjtest::Queen;

// Drives a blackjack table through whole hands whose cards are fixed in advance, then checks
// captions, credits, counters, sounds and pixels. A test builds a table, writes card codes into
// the shared deck just after the table's shoe position, deals, and then calls the table's own
// action methods. The table reads that global deck, so the stacking must come before the deal and
// after the table exists. Most tests are driven by rows from a matching data function, and card
// vectors travel in those rows, which is why the vector type is registered with Qt here.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const int A = card(Ace), K = card(King), Q = card(Queen), J = card(Jack);
const int T = card(10);
// Fixes the suit argument at 1. Rows mix it with plain card() to lay out pairs, such as c(8) with
// card(8).
int c(int rank) { return card(rank, 1); }

// Plays the actions in turn: H hit, S stand, D double, P split, I insurance.
void play(BJ& bj, const QString& actions) {
    for (QChar a : actions) {
        // The letters call the table's methods directly and nothing here looks at whether the
        // matching offer is on screen, so a row's string must fit its shoe. An empty string suits
        // hands that the deal itself settles.
        switch (a.toLatin1()) {
        case 'H': bj.HitCard(); break;
        case 'S': bj.StandHand(); break;
        case 'D': bj.DoubleDown(); break;
        case 'P': bj.SplitPair(); break;
        case 'I': bj.BuyInsurance(); break;
        default: QFAIL("unknown action");
        }
    }
}

// Deals with the bet chosen on the coin column.
void dealWithBet(bjtest::Table& t, int coins, const std::vector<int>& shoe) {
    // ShoePos is the position of the last card taken, so the first stacked card belongs at ShoePos
    // + 1, hence the increment before the write. Working on a copy leaves the table's own position
    // for the deal to advance.
    int pos = t.bj.ShoePos;
    for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
    // The handler takes a zero-based index: a bet of 3 coins is index 2. The click both sets the
    // bet and deals, so the deck must be stacked by now.
    t.bj.Image7_Click(coins - 1);
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The tests build
// their table inside the slot, so a row starts from a new one, with 100 credits unless the test
// sets another amount.
class BlackjackHandsTest : public QObject {
    Q_OBJECT
private slots:
    // Credits start at 100 and the last column is what remains after settlement. The insurance
    // counter is a net amount in coins: 2 when a one-coin insurance pays, -1 when it is lost.
    void handsSettle_data() {
        QTest::addColumn<int>("coins");
        QTest::addColumn<std::vector<int>>("shoe");  // player, dealer up, player, hole, then draws
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("dealerLine");
        QTest::addColumn<QString>("dealerTotal");
        QTest::addColumn<int>("credits");
        QTest::addColumn<QList<int>>("counters");  // won, lost, pushes, blackjacks, insurance

        const std::string natural2 = "BlackJack pays 2-1 ($2)!!!";
        auto row = [](const char* name, int coins, std::vector<int> shoe, const char* actions, const std::string& result,
                      const char* dealerLine, const char* dealerTotal, int credits, QList<int> counters) {
            QTest::newRow(name) << coins << shoe << QString(actions) << QString::fromStdString(result)
                                << QString(dealerLine) << QString(dealerTotal) << credits << counters;
        };
        row("natural against a ten up", 1, {A, T, K, c(7)}, "", natural2, "", "17", 102, {1, 0, 0, 1, 0});
        row("natural on three coins", 3, {A, T, K, c(7)}, "", "BlackJack pays 2-1 ($6)!!!", "", "17", 106, {1, 0, 0, 1, 0});
        // The dealer's up card is a ten, so no insurance is offered and the deal settles the hand
        // without an action. With an ace up, as in the insurance rows, the hand waits for an
        // answer first.
        row("dealer natural against 20", 1, {K, T, Q, A}, "", "You Lost", "", "21", 99, {0, 1, 0, 0, 0});
        row("natural against a dealer natural", 2, {A, T, K, A}, "", "Push", "", "21", 100, {0, 0, 1, 0, 0});
        // Insurance costs as much as the bet and is settled apart from the hand: 100 + 2 for the
        // insurance - 1 for the lost hand = 101. The next row is the reverse: 100 - 1 + 1 = 100.
        row("insurance bought, dealer natural", 1, {K, A, Q, T}, "I", "You Lost", "", "21", 101, {0, 1, 0, 0, 2});
        row("insurance bought, no natural", 1, {K, A, Q, c(7)}, "IS", "You Won 1!", "", "18", 100, {1, 0, 0, 0, -1});
        // With insurance pending, S declines it. The dealer's natural then ends the hand, so no
        // second S is needed to reach the settlement.
        row("insurance declined, dealer natural", 1, {K, A, Q, T}, "S", "You Lost", "", "21", 99, {0, 1, 0, 0, 0});
        row("insurance declined, player natural", 1, {A, A, K, c(7)}, "S", natural2, "", "18", 102, {1, 0, 0, 1, 0});
        // The lost insurance comes off the natural's payment: 100 - 1 + 2 = 101. When both have a
        // natural, in the next row, the hand itself pushes and just the insurance pays, giving
        // 102.
        row("insurance bought, player natural", 1, {A, A, K, c(7)}, "I", natural2, "", "18", 101, {1, 0, 0, 1, -1});
        row("insurance bought, both naturals", 1, {A, A, K, T}, "I", "Push", "", "21", 102, {0, 0, 1, 0, 2});
        // 6 + 5 = 11 and the doubled card makes 20 against 17. The doubled stake shows in both the
        // text and the credits. No S follows, because doubling draws one card and ends the
        // player's turn.
        row("double on 11 won", 1, {c(6), T, c(5), c(7), c(9)}, "D", "You Won 2!", "", "17", 102, {1, 0, 0, 0, 0});
        row("double on 9 lost", 1, {c(5), T, c(4), c(9), c(2)}, "D", "You Lost", "", "19", 98, {0, 1, 0, 0, 0});
        row("tie at 18 on three coins", 3, {T, T, c(8), c(8)}, "S", "Push", "", "18", 100, {0, 0, 1, 0, 0});
        row("dealer busts", 1, {T, T, c(8), c(6), K}, "S", "You Won 1!", "Busted", "26", 101, {1, 0, 0, 0, 0});
        row("bust on two coins", 2, {T, T, c(6), c(7), K}, "H", "Busted", "", "17", 98, {0, 1, 0, 0, 0});
        row("stood and lost on two coins", 2, {T, T, c(7), c(9)}, "S", "You Lost", "", "19", 98, {0, 1, 0, 0, 0});
        // Hand one is 8 + J = 18 and stands; hand two is 8 + 5 + K = 23. The dealer's 6 and ace
        // are kept as a soft 17, unlike in the unsplit row "dealer hits soft 17", so the two cases
        // need their own rows.
        row("split eights, hand two busts, dealer stands on soft 17", 1, {c(8), c(6), card(8), A, J, c(5), K}, "PSH",
            "You Won!         Busted", "", "17", 100, {1, 1, 0, 0, 0});
        // With both hands bust the result line stays empty; the two hand labels carry the texts
        // instead. Each hand loses its own coin: 100 - 2 = 98.
        row("split eights, both bust", 1, {c(8), T, card(8), c(7), c(6), T, c(5), K}, "PHH", "", "", "17", 98,
            {0, 2, 0, 0, 0});
        // The dealer's 6 + T + K = 26 is a bust, yet the dealer line is empty here, while the
        // unsplit row "dealer busts" expects "Busted" in it.
        row("split eights, dealer busts", 1, {c(8), c(6), card(8), T, T, c(9), K}, "PSS", "You Won!         You Won!", "",
            "26", 102, {2, 0, 0, 0, 0});
        row("split, hand one busts, dealer busts", 1, {c(8), c(6), card(8), T, c(7), T, c(9), K}, "PHS",
            "Busted           You Won!", "", "26", 100, {1, 1, 0, 0, 0});
        // P alone plays the hand out: split aces get one card each and take no further action.
        // Hand one is A + K = 21 but pays 1 coin and leaves the blackjack counter at 0; hand two
        // is A + A = 12 and loses to 17.
        row("split aces, 21 is no natural", 1, {A, T, c(Ace), c(7), K, card(Ace, 0)}, "P", "You Won!         You Lost", "",
            "17", 100, {1, 1, 0, 0, 0});
        row("split aces, 21 on hand two wins", 1, {A, T, c(Ace), K, c(5), Q}, "P", "You Lost         You Won!", "",
            "20", 100, {1, 1, 0, 0, 0});
        row("split aces, an ace on hand one makes 12", 1, {A, T, c(Ace), K, card(Ace, 0), c(8)}, "P",
            "You Lost         You Lost", "", "20", 98, {0, 2, 0, 0, 0});
        // Hand one is 8 + A = 19, a push. Hand two is 8 + T + 5 = 23 and must bust; if the ace's
        // spare ten were carried over from hand one, it would come down to 13 instead.
        row("hand one's soft ace stays with it", 1, {c(8), T, card(8), c(9), A, T, c(5)}, "PSH", "Push             Busted",
            "", "19", 99, {0, 1, 1, 0, 0});
        // 6 + A is a soft 17 against the player's 19, and the dealer draws the 4 for 21. Standing
        // on it would turn this loss into a win.
        row("dealer hits soft 17", 1, {T, c(6), c(9), A, c(4)}, "S", "You Lost", "", "21", 99, {0, 1, 0, 0, 0});
        row("dealer stands on hard 17", 1, {T, T, c(9), c(7)}, "S", "You Won 1!", "", "17", 101, {1, 0, 0, 0, 0});
        // The first S merely declines insurance, since the dealer's aces count 22 at that check;
        // the second S stands. The dealer then plays the aces as 12, draws 5 for a soft 17, hits
        // again, and the king makes a hard 17.
        row("dealer pair of aces", 1, {T, A, c(9), c(Ace), c(5), K}, "SS", "You Won 1!", "", "17", 101, {1, 0, 0, 0, 0});
        // The ace drops from 11 to 1 once: A + 7 = 18, the nine makes 27 and so 17, and the king
        // makes 27 with no soft ace left to lower.
        row("ace-seven, nine, ten", 1, {A, T, c(7), c(8), c(9), K}, "HH", "Busted", "", "18", 99, {0, 1, 0, 0, 0});
    }
    void handsSettle() {
        QFETCH(int, coins);
        QFETCH(std::vector<int>, shoe);
        QFETCH(QString, actions);
        QFETCH(QString, result);
        QFETCH(QString, dealerLine);
        QFETCH(QString, dealerTotal);
        QFETCH(int, credits);
        QFETCH(QList<int>, counters);
        bjtest::Table t;
        dealWithBet(t, coins, shoe);
        // Naturals can be settled by the deal itself and have changed the credits by this point,
        // so the check applies to hands that are still open.
        if (t.inPlay()) QCOMPARE(G.Credits, std::int64_t(100));  // the deal takes no bet
        play(t.bj, actions);

        QVERIFY(t.betweenHands());
        QCOMPARE(QString::fromStdString(t.bj.lblPlayer->caption()), result);
        QCOMPARE(QString::fromStdString(t.bj.lblDealer->caption()), dealerLine);
        QCOMPARE(QString::fromStdString(t.bj.DealCnt->caption()), dealerTotal);
        QCOMPARE(G.Credits, std::int64_t(credits));
        QCOMPARE(t.bj.Label1->caption(), "Credits:  " + std::to_string(credits));
        const bjtest::Counters want{counters[0], counters[1], counters[2], counters[3], counters[4]};
        QVERIFY(t.counted() == want);
        // Image5 is the double offer and Image8 the insurance offer. Neither may stay up once a
        // hand is settled, however it ended.
        QVERIFY(t.bj.Image5->isHidden());
        QVERIFY(t.bj.Image8->isHidden());
    }

    // Every card the hand took came from the stacked shoe, in order, and no more.
    void handsTakeExactlyTheirCards() {
        bjtest::Table t;
        // Read before the deal. Seven cards are due: four dealt, the ten for hand one, the nine
        // for hand two and the king for the dealer's 16.
        const int start = t.bj.ShoePos;
        t.deal({c(8), c(6), card(8), T, T, c(9), K});
        play(t.bj, "PSS");
        QCOMPARE(t.bj.ShoePos, start + 7);
    }

    // SND31.WAV sounds once per coin won: twice for a natural or a won double on one coin, once
    // for a plain win. A split hand that wins both halves plays nothing.
    void resultSounds_data() {
        QTest::addColumn<std::vector<int>>("shoe");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QStringList>("sounds");  // name and s(ync) or a(sync), card sounds left out
        QTest::newRow("natural") << std::vector<int>{A, T, K, c(7)} << ""
                                 << QStringList{"SND10.WAV s", "SND31.WAV s", "SND31.WAV s"};
        QTest::newRow("win") << std::vector<int>{T, T, c(9), c(7)} << "S" << QStringList{"SND31.WAV s"};
        QTest::newRow("double win") << std::vector<int>{c(6), T, c(5), c(7), c(9)} << "D"
                                    << QStringList{"SND9.WAV s", "SND31.WAV s", "SND31.WAV s"};
        QTest::newRow("push") << std::vector<int>{T, T, c(8), c(8)} << "S" << QStringList{"SND0.WAV a"};
        QTest::newRow("loss, scripted draw 3") << std::vector<int>{T, T, c(7), c(9)} << "S" << QStringList{"SND13.WAV a"};
        QTest::newRow("bust") << std::vector<int>{T, T, c(6), c(7), K} << "H" << QStringList{"SND18.WAV a"};
        QTest::newRow("split busts") << std::vector<int>{c(8), T, card(8), c(7), c(6), T, c(5), K} << "PHH"
                                     << QStringList{"SND18.WAV s", "SND18.WAV s"};
        QTest::newRow("split results are silent") << std::vector<int>{c(8), c(6), card(8), T, T, c(9), K} << "PSS"
                                                  << QStringList{};
    }
    void resultSounds() {
        QFETCH(std::vector<int>, shoe);
        QFETCH(QString, actions);
        QFETCH(QStringList, sounds);
        bjtest::Table t;
        // The script fixes the random draw that picks the loss sound, so that row can expect
        // SND13.WAV. It is global state and is cleared at the end of the test.
        plat::random_script::set({0.5f});  // the loss sound drawn: Int(0.5 x 5) + 1 = 3
        int pos = t.bj.ShoePos;
        for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
        t.bj.DealHand();
        play(t.bj, actions);
        QStringList got;
        // Compared as one ordered list, so an extra, missing or swapped sound fails as well as a
        // wrong sync flag.
        for (const auto& s : bjtest::soundsWithoutCards())
            got << QString::fromStdString(s.name) + (s.flags & plat::sound::Async ? " a" : " s");
        QCOMPARE(got, sounds);
        plat::random_script::clear();
    }

    void insuranceMessages_data() {
        QTest::addColumn<int>("hole");
        QTest::addColumn<QString>("text");
        QTest::newRow("dealer has 21") << int(T)
                                       << "Dealer has 21.  Your 3 coin insurance bet has paid 2-1 (you win 6 coins).";
        QTest::newRow("dealer has not") << c(7) << "Dealer does not have 21.  You have lost your 3 coin insurance bet.";
    }
    void insuranceMessages() {
        QFETCH(int, hole);
        QFETCH(QString, text);
        bjtest::Table t;
        dealWithBet(t, 3, {K, A, Q, hole});
        QVERIFY(t.shown(t.bj.Image8));
        QVERIFY(t.inPlay());  // no natural is settled before the answer
        QVERIFY(testenv::MsgBoxes::calls().empty());
        // The 3-coin bet makes a 3-coin insurance. The message box is raised inside this call, so
        // the recorded calls are read after it. The flag must be back at 0 whether the insurance
        // was won or lost.
        t.bj.BuyInsurance();
        const auto& calls = testenv::MsgBoxes::calls();
        QCOMPARE(calls.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(calls[0].text), text);
        QCOMPARE(calls[0].title, std::string("Insurance"));
        QCOMPARE(calls[0].icon, plat::MsgIcon::Question);
        QCOMPARE(calls[0].buttons, plat::MsgButtons::OK);
        QCOMPARE(t.bj.InsuranceFlag, 0);
    }

    // 5 + 5 against an ace and a hidden seven allows split, double and insurance together. The
    // insurance coin is taken at once, 100 to 99, and buying it leaves the other two offers
    // standing, whereas declining by a hit or split withdraws the split.
    void lostInsuranceLeavesTheHandInPlay() {
        bjtest::Table t;
        t.deal({c(5), A, card(5), c(7)});
        QVERIFY(t.shown(t.bj.Image4));
        QVERIFY(t.shown(t.bj.Image5));
        t.bj.BuyInsurance();
        QVERIFY(t.inPlay());
        QVERIFY(t.shown(t.bj.Image4));
        QVERIFY(t.shown(t.bj.Image5));
        QCOMPARE(G.Credits, std::int64_t(99));
        QCOMPARE(t.bj.Label1->caption(), std::string("Credits:  99"));
    }

    // While insurance is offered, the first click declines it; it acts as well only when
    // neither hand has reached 21 (a dealer pair of aces counts 22 here).
    void pendingInsuranceDeclinedByTheClick_data() {
        QTest::addColumn<std::vector<int>>("shoe");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("playerCards");
        QTest::addColumn<int>("splitState");
        // The dealer holds A + 9 = 20, so the H both declines and draws: three cards. In the next
        // row the pair of aces counts 22, so the same H just declines and the player keeps two
        // cards.
        QTest::newRow("hit against a hidden nine") << std::vector<int>{c(9), A, c(7), c(9), c(2)} << "H" << 3 << 0;
        QTest::newRow("hit against a pair of aces") << std::vector<int>{c(9), A, c(7), c(Ace), c(2)} << "H" << 2 << 0;
        // The card count stays at 2 either way because cards drawn for a split are not recorded.
        // The split state tells the rows apart: 1 when the split went through, 0 when the click
        // did no more than decline.
        QTest::newRow("split against a hidden nine") << std::vector<int>{c(8), A, card(8), c(9), c(2)} << "P" << 2 << 1;
        QTest::newRow("split against a pair of aces") << std::vector<int>{c(8), A, card(8), c(Ace), c(2)} << "P" << 2 << 0;
    }
    void pendingInsuranceDeclinedByTheClick() {
        QFETCH(std::vector<int>, shoe);
        QFETCH(QString, action);
        QFETCH(int, playerCards);
        QFETCH(int, splitState);
        bjtest::Table t;
        int pos = t.bj.ShoePos;
        for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
        t.bj.DealHand();
        play(t.bj, action);
        QVERIFY(t.bj.Image8->isHidden());
        QVERIFY(t.bj.Image4->isHidden());  // both clicks withdraw the split offer
        QVERIFY(t.inPlay());
        QCOMPARE(t.bj.SplitState, splitState);
        QCOMPARE(t.bj.PlayerCount(), playerCards);
        // Declining costs nothing, and a split changes no credits until the settlement.
        QCOMPARE(G.Credits, std::int64_t(100));
        QVERIFY(t.counted() == bjtest::Counters{});
    }

    void softTotalsAsTheyAreShown_data() {
        QTest::addColumn<std::vector<int>>("shoe");
        QTest::addColumn<QStringList>("shown");  // PlayCnt after the deal and after each hit
        QTest::addColumn<bool>("busted");
        QTest::newRow("ace-seven hit by a nine") << std::vector<int>{A, T, c(7), c(8), c(9)} << QStringList{"18", "17"}
                                                 << false;
        // A + 5 + 5 is 21 with the ace as 11. One more ace makes 22, so the first drops to 1 and
        // the total is 12. The next row reaches 21 without an ace, so its extra ace has nothing to
        // lower and busts at 22.
        QTest::newRow("soft 21 hit by an ace") << std::vector<int>{A, T, c(5), c(8), c(5), c(Ace)}
                                               << QStringList{"16", "21", "12"} << false;
        QTest::newRow("hard 21 hit by an ace") << std::vector<int>{T, T, c(6), c(8), c(5), c(Ace)}
                                               << QStringList{"16", "21", "22"} << true;
        QTest::newRow("pair of aces") << std::vector<int>{A, T, c(Ace), c(8), c(9)} << QStringList{"12", "21"} << false;
    }
    void softTotalsAsTheyAreShown() {
        QFETCH(std::vector<int>, shoe);
        QFETCH(QStringList, shown);
        QFETCH(bool, busted);
        bjtest::Table t;
        int pos = t.bj.ShoePos;
        for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
        t.bj.DealHand();
        QCOMPARE(QString::fromStdString(t.bj.PlayCnt->caption()), shown[0]);
        // The first expected text belongs to the deal, so index i is also the number of hits made
        // so far.
        for (int i = 1; i < shown.size(); ++i) {
            t.bj.HitCard();
            QCOMPARE(QString::fromStdString(t.bj.PlayCnt->caption()), shown[i]);
        }
        // 21 in three or more cards is not stood for the player
        QCOMPARE(t.inPlay(), !busted);
        QCOMPARE(t.bj.lblPlayer->caption(), std::string(busted ? "Busted" : ""));
    }

    void aPairOfAcesOffersSplitNotDouble() {
        bjtest::Table t;
        t.deal({A, T, c(Ace), c(8)});
        QCOMPARE(t.bj.PlayerTotal, 12);
        // One ace still counts as 11 and the other as 1, giving 12. That is above the range for
        // doubling, but the equal ranks still allow a split.
        QCOMPARE(t.bj.PlayerSoftAces, 1);
        QVERIFY(t.shown(t.bj.Image4));
        QVERIFY(t.bj.Image5->isHidden());
    }

    // A split needs equal ranks, not equal values: king and queen do not qualify, two tens do.
    // Doubling needs a total of 9 to 11 and credits for twice the bet: 4 credits cover a bet of 2,
    // but 5 do not cover 3, which needs 6.
    void doubleOffer_data() {
        QTest::addColumn<int>("credits");
        QTest::addColumn<int>("coins");
        QTest::addColumn<std::vector<int>>("shoe");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("dbl");
        QTest::newRow("five and five") << 100 << 1 << std::vector<int>{c(5), T, card(5), c(8)} << true << true;
        QTest::newRow("king and queen") << 100 << 1 << std::vector<int>{K, T, Q, c(8)} << false << false;
        QTest::newRow("ten and ten split") << 100 << 1 << std::vector<int>{T, c(8), c(10), c(8)} << true << false;
        QTest::newRow("8 is too low") << 100 << 1 << std::vector<int>{c(5), T, c(3), c(8)} << false << false;
        QTest::newRow("12 is too high") << 100 << 1 << std::vector<int>{c(5), T, c(7), c(8)} << false << false;
        QTest::newRow("5 credits double a bet of 2") << 5 << 2 << std::vector<int>{c(6), T, c(4), c(8)} << false << true;
        QTest::newRow("4 credits double a bet of 2") << 4 << 2 << std::vector<int>{c(6), T, c(4), c(8)} << false << true;
        QTest::newRow("5 credits do not double 3") << 5 << 3 << std::vector<int>{c(6), T, c(4), c(8)} << false << false;
    }
    void doubleOffer() {
        QFETCH(int, credits);
        QFETCH(int, coins);
        QFETCH(std::vector<int>, shoe);
        QFETCH(bool, split);
        QFETCH(bool, dbl);
        bjtest::Table t;
        // Set before the deal, because the deal decides whether the double offer appears.
        G.Credits = credits;
        dealWithBet(t, coins, shoe);
        QVERIFY(t.inPlay());
        QCOMPARE(t.shown(t.bj.Image4), split);
        QCOMPARE(t.shown(t.bj.Image5), dbl);
    }

    void doubleStakeAndOneCard() {
        bjtest::Table t;
        // The player doubles on 6 + 4 and gets a six for 16. The dealer's T + 6 = 16 draws the
        // king and busts at 26, so the weak 16 still wins both coins.
        t.deal({c(6), T, c(4), c(6), c(6), K});
        QVERIFY(t.shown(t.bj.Image5));
        t.bj.DoubleDown();
        QCOMPARE(t.bj.Label11->caption(), std::string("Coins:  2"));
        QCOMPARE(t.bj.PlayerCount(), 3);
        QCOMPARE(t.bj.PlayerCards[2], c(6));
        QCOMPARE(t.bj.DealerCount(), 3);  // 16 with the hole card, so the dealer drew the king
        QCOMPARE(t.bj.lblPlayer->caption(), std::string("You Won 2!"));
    }

    void splitEightsHandByHand() {
        bjtest::Table t;
        t.bj.show();
        t.deal({c(8), c(6), card(8), T, T, c(9), K});
        t.bj.SplitPair();
        QCOMPARE(t.bj.Label11->caption(), std::string("Coins:  2"));
        QCOMPARE(t.bj.Label4->caption(), std::string("Playing Hand One"));
        QVERIFY(t.shown(t.bj.Label4));
        QCOMPARE(t.bj.PlayCnt->caption(), std::string("18"));
        // PlayerLeft is where the current hand's last card lies. It is 36 after hand one's second
        // card and jumps to 206 for hand two's.
        QCOMPARE(t.bj.PlayerLeft, 36);
        // the second eight moved to 190; its old place is table blue again
        QCOMPARE(t.bj.surface().pixel(95 + 72, 180 + 50), plat::QBColor(9));
        QVERIFY(t.bj.surface().pixel(190 + 36, 180 + 50) != plat::QBColor(9));

        // Standing on hand one does not settle anything. It moves the split state from 1 to 2 and
        // deals the nine to hand two, 8 + 9 = 17, so the player still has a turn.
        t.bj.StandHand();
        QCOMPARE(t.bj.Label4->caption(), std::string("Standing on 18"));
        QCOMPARE(t.bj.Label5->caption(), std::string("Playing Hand Two"));
        QCOMPARE(t.bj.SplitState, 2);
        QCOMPARE(t.bj.PlayerLeft, 206);  // hand two's second card came at once
        QCOMPARE(t.bj.PlayCnt->caption(), std::string("17"));
        QVERIFY(t.inPlay());

        t.bj.StandHand();
        QCOMPARE(t.bj.Label5->caption(), std::string("Standing on 17"));
        // The two hand labels give way to the combined result line. They stay up when both hands
        // bust, as that line is then empty.
        QVERIFY(t.bj.Label4->isHidden());
        QVERIFY(t.bj.Label5->isHidden());
        QCOMPARE(t.bj.lblPlayer->caption(), std::string("You Won!         You Won!"));
    }

    void splitAcesTakeOneCardEach() {
        bjtest::Table t;
        t.deal({A, T, c(Ace), c(7), K, card(Ace, 0)});
        t.bj.SplitPair();
        QVERIFY(t.bj.Label7->isHidden());
        QVERIFY(t.bj.PlayCnt->isHidden());
        QCOMPARE(t.bj.HandOneTotal, 21);
        // SplitValue holds hand two's total. The count caption is updated to the same 12 although
        // the control is already hidden.
        QCOMPARE(t.bj.SplitValue, 12);
        QCOMPARE(t.bj.PlayCnt->caption(), std::string("12"));
        QCOMPARE(t.bj.Label5->caption(), std::string("Standing on 12"));
        QVERIFY(t.betweenHands());
        QCOMPARE(t.bj.PlayerCount(), 2);  // the split's own cards are not recorded
    }

    void bothSplitHandsBustWithoutTheDealer() {
        bjtest::Table t;
        t.deal({c(8), T, card(8), c(7), c(6), T, c(5), K});
        play(t.bj, "PHH");
        QCOMPARE(t.bj.Label4->caption(), std::string("Busted"));
        QCOMPARE(t.bj.Label5->caption(), std::string("Busted"));
        QVERIFY(t.shown(t.bj.Label4));
        QVERIFY(t.shown(t.bj.Label5));
        // With nothing left to beat, the dealer's total is not put on view and no card is drawn.
        // The control's caption is still set, which is why the settlement row for this shoe can
        // expect "17".
        QVERIFY(t.bj.DealCnt->isHidden());
        QCOMPARE(t.bj.DealerCardCount, 2);
        QVERIFY(t.bj.Timer2.interval() == 0);  // the blink is not restarted
    }

    void creditsBelowZeroThenTheDealIsRefused() {
        bjtest::Table t;
        // A split asks for no cover: with 1 credit the player may still stake two coins, and
        // losing both gives 1 - 2 = -1.
        G.Credits = 1;
        t.deal({c(8), T, card(8), c(7), c(6), T, c(5), K});
        play(t.bj, "PHH");
        QCOMPARE(G.Credits, std::int64_t(-1));
        QCOMPARE(t.bj.Label1->caption(), std::string("Credits:  -1"));

        const int shoePos = t.bj.ShoePos;
        // Auto takes a copy here, so the later comparison is with the cards as they were before
        // the refused deal. The refusal must leave cards, shoe position and credits alone while it
        // clears the hand labels.
        const auto cards = t.bj.PlayerCards;
        t.bj.DealHand();
        QCOMPARE(t.bj.ShoePos, shoePos);
        QCOMPARE(t.bj.PlayerCards, cards);
        QVERIFY(t.shown(t.bj.Image6));
        QVERIFY(t.bj.Image9->isHidden());
        QVERIFY(t.bj.Label4->isHidden());
        QVERIFY(t.bj.Label5->isHidden());
        QCOMPARE(G.Credits, std::int64_t(-1));
    }

    // A hand of more cards than the old fixed tables held: all recorded, all drawn in their places
    // and all redrawn.
    void longHandsAreRecordedAndRedrawn_data() {
        QTest::addColumn<std::vector<int>>("shoe");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<int>("playerCards");
        QTest::addColumn<int>("dealerCards");
        // The player stands on 19. The dealer goes 4, then 12 after four twos; the first ace would
        // make 23, so it counts 1 and the four aces lead to 16. The last two makes 18, with no
        // soft 17 on the way.
        std::vector<int> dealer = {c(10), card(2), card(9), card(2, 0)};
        for (int i = 0; i < 4; ++i) dealer.push_back(card(2, i % 4));
        for (int i = 0; i < 4; ++i) dealer.push_back(card(Ace, i));
        dealer.push_back(card(2, 1));  // seven twos and four aces: 18 in eleven cards
        QTest::newRow("dealer, eleven cards") << dealer << "S" << 2 << 11;
        std::vector<int> player = {card(2, 0), T, card(2, 1), c(7)};
        // From 4, the first ace gives a soft 15 and the seventh 21. The eighth would make 22, so
        // the total falls to 12. Eight aces and five twos account for the thirteen hits.
        for (int i = 0; i < 8; ++i) player.push_back(card(Ace, i % 4));
        for (int i = 0; i < 5; ++i) player.push_back(card(2, i % 4));  // 12 + 8 = 20, then the fifth two busts
        QTest::newRow("player, fifteen cards") << player << "HHHHHHHHHHHHH" << 15 << 2;
    }
    void longHandsAreRecordedAndRedrawn() {
        QFETCH(std::vector<int>, shoe);
        QFETCH(QString, actions);
        QFETCH(int, playerCards);
        QFETCH(int, dealerCards);
        bjtest::Table t;
        t.bj.show();
        int pos = t.bj.ShoePos;
        for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
        t.bj.DealHand();
        play(t.bj, actions);
        QCOMPARE(t.bj.PlayerCount(), playerCards);
        QCOMPARE(t.bj.DealerCount(), dealerCards);
        std::vector<int> expectPlayer = {shoe[0], shoe[2]}, expectDealer = {shoe[1], shoe[3]};
        // After the four dealt cards, the rest of the shoe goes to one side in both rows: the
        // player if he hits, otherwise the dealer.
        for (std::size_t i = 4; i < shoe.size(); ++i) (playerCards > 2 ? expectPlayer : expectDealer).push_back(shoe[i]);
        QCOMPARE(t.bj.PlayerCards, expectPlayer);
        QCOMPARE(t.bj.DealerCards, expectDealer);

        const QImage played = t.bj.surface().image();
        t.bj.cls();
        const int lastX = playerCards > 2 ? RowCardX(playerCards) : RowCardX(dealerCards);
        const int rowY = playerCards > 2 ? 180 : 40;
        // Shows that the wipe really removed the last card; without this the white pixel after the
        // repaint would prove nothing.
        QVERIFY(t.bj.surface().pixel(lastX + 36, rowY + 50) != plat::rgb(255, 255, 255));
        t.bj.refresh();
        QCOMPARE(t.bj.surface().pixel(lastX + 36, rowY + 50), plat::rgb(255, 255, 255));
        // HIT and the dealer's play drew each card where the repaint draws it
        QCOMPARE(t.bj.surface().image(), played);
    }

    // The deal leaves at least 20 cards; a hand that still runs out goes on with a fresh shoe,
    // silently, keeping the cards on the table.
    void aHandThatRunsThroughTheShoeGoesOnWithAFreshOne() {
        bjtest::Table t;
        // 104 - 84 leaves exactly 20 cards, which the deal still accepts. Four dealt cards and
        // sixteen hits use them up, ending on position 104.
        t.bj.ShoePos = 84;
        std::vector<int> shoe = {card(2, 0), c(9), card(2, 1), c(8)};  // positions 85..88
        for (int i = 0; i < 16; ++i) shoe.push_back(card(Ace, i % 4));  // 89..104: 4 + 11 + 15 = 30 -> 20
        int pos = t.bj.ShoePos;
        for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
        t.bj.DealHand();
        for (int i = 0; i < 16; ++i) t.bj.HitCard();
        QCOMPARE(t.bj.ShoePos, 104);
        QCOMPARE(t.bj.PlayCnt->caption(), std::string("20"));
        // Drops the sounds made so far, so the check below covers the hit that changes the shoe
        // and nothing earlier.
        plat::sound::clearRecorded();

        t.bj.HitCard();
        // The position restarts at 1 because the drawn card is already the first of the fresh
        // shoe. It becomes the player's nineteenth card: 2 dealt, 16 hits and this one.
        QCOMPARE(t.bj.ShoePos, 1);
        QCOMPARE(t.bj.PlayerCount(), 19);
        QCOMPARE(t.bj.PlayerCards[18], G.Deck[1]);
        std::vector<int> kept(t.bj.PlayerCards.begin(), t.bj.PlayerCards.begin() + 18);
        std::vector<int> dealt = {shoe[0], shoe[2]};
        dealt.insert(dealt.end(), shoe.begin() + 4, shoe.end());
        QCOMPARE(kept, dealt);
        // Element 0 of the deck is not a card and is skipped. Sorted, the rest must be 1 to 104
        // with no gap or repeat, so none of the stacked codes survive the shuffle.
        std::vector<int> fresh(G.Deck.begin() + 1, G.Deck.end());
        std::sort(fresh.begin(), fresh.end());
        for (int i = 0; i < 104; ++i) QCOMPARE(fresh[std::size_t(i)], i + 1);
        for (const auto& s : bjtest::soundsWithoutCards()) QVERIFY(s.name != "SND19.WAV");
        QVERIFY(t.bj.lblPlayer->caption() != "SHUFFLING...");
    }
};

// Expands to the program's main function. The .moc include after it is needed because a Q_OBJECT
// class declared in a .cpp file gets its generated code that way.
QTEST_MAIN(BlackjackHandsTest)
#include "test_blackjack_hands.moc"
