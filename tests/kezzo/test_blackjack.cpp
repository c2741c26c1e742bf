// The blackjack table itself: its load, the deal and the shoe, the coin column, the repaint, the
// table buttons and the attract mode.
#include "test_blackjack_table.h"

#include "cardart.h"
#include "clock.h"
#include "random.h"
#include "startup.h"

#include <QFile>

using namespace kezzo;
using bjtest::Ace;
using bjtest::card;
using bjtest::King;

// Lets a card list be a column of the test data and be read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
const int T = card(10);
int c(int rank) { return card(rank, 1); }

// Slot 0 of the deck holds no card and is skipped. After sorting, place i must hold i + 1, so a
// duplicate or a gap shows at once: 1, 1, 3 fails at i = 1.
bool isPermutationOfTheShoe() {
    std::vector<int> codes(G.Deck.begin() + 1, G.Deck.end());
    std::sort(codes.begin(), codes.end());
    for (int i = 0; i < ShoeSize; ++i)
        if (codes[std::size_t(i)] != i + 1) return false;
    return true;
}

// Whether the window shows, at (x, y), what the drawing call puts on a blank table (inside the
// card's outline: its corners show what lies under them).
template <class Draw>
bool showsAt(BJ& bj, int x, int y, Draw draw) {
    // The blank picture is one card large, 73 x 98. Leaving out 3 pixels on each side compares 67
    // x 92 of them, from (3, 3) to (69, 94).
    plat::Surface expected(73, 98, plat::QBColor(9));
    draw(expected);
    return testenv::sameBlock(bj.surface(), x + 3, y + 3, expected, 3, 3, 67, 92);
}
}  // namespace

class BlackjackTableTest : public QObject {
    Q_OBJECT
private slots:
    void loadStartsAVisit() {
        testenv::CardTables tables;
        // The values are set to something the load has to change, so that the checks show its own
        // work. The 37 credits must survive and become the visit's starting credits.
        G.Credits = 37;
        G.Borrowed = 300;
        G.DeckSize = 52;
        G.BJWon = G.BJLost = G.BJPushes = G.BJBlackjacks = G.BJInsurance = 9;
        BJ bj;
        bj.Form_Load();
        QCOMPARE(bj.caption(), std::string("Kezzo Video BlackJack"));
        QCOMPARE(bj.surface().width(), 509);
        QCOMPARE(bj.surface().height(), 372);
        QVERIFY(!(bj.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(G.StartCredits, std::int64_t(37));
        QCOMPARE(G.Borrowed, std::int64_t(0));
        QCOMPARE(G.DeckSize, 104);
        QVERIFY(isPermutationOfTheShoe());
        QCOMPARE(bj.ShoePos, 0);
        QVERIFY(bjtest::Counters::now() == bjtest::Counters{});
        QCOMPARE(bj.Label1->caption(), std::string("Credits:  37"));
        QCOMPARE(bj.Label11->caption(), std::string("Coins:  1"));
        QCOMPARE(bj.lblPlayer->caption(), std::string("Play Kezzo Video BlackJack"));
        QCOMPARE(bj.CoinsBet, 1);
        // Each coin has two tiles, the unlit one at k and the lit one at k + 5. The one not in use
        // is parked at x = 2000, beyond the 509-pixel window. With a bet of 1 only the first coin
        // is lit.
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(bj.Image7[std::size_t(k)]->x(), k == 0 ? 2000 : 465);
            QCOMPARE(bj.Image7[std::size_t(k + 5)]->x(), k == 0 ? 465 : 2000);
            QCOMPARE(bj.CoinLit[std::size_t(k + 1)], k == 0 ? 1 : 0);
        }
        // The table is not shown in this test, so isVisible would be false for every control;
        // isHidden tells which ones were hidden on purpose.
        for (QWidget* hidden : std::initializer_list<QWidget*>{bj.Image1, bj.Image3, bj.Image5, bj.Image4, bj.Image8,
                                                              bj.Label4, bj.Label5})
            QVERIFY(hidden->isHidden());
        QVERIFY(!bj.Image6->isHidden());
        QCOMPARE(bj.surface().pixel(6, 6), plat::QBColor(9));
        QCOMPARE(bj.surface().pixel(444, 326), plat::QBColor(9));
        QCOMPARE(bj.surface().pixel(5, 100), plat::QBColor(0));   // the frame's outline
        QCOMPARE(bj.surface().pixel(4, 100), plat::QBColor(8));
        QCOMPARE(bj.surface().pixel(446, 100), plat::QBColor(15));
        QCOMPARE(bj.Timer1.interval(), 10);
        QCOMPARE(bj.Timer2.interval(), 200);
    }

    void dealOrderPlacesAndOffers() {
        bjtest::Table t;
        t.bj.show();
        const int start = t.bj.ShoePos;
        // Cards leave the shoe in the order player, dealer, player, hole card. The fifth is spare:
        // the shoe position moves by four.
        t.deal({c(9), c(7), card(2), K(), c(5)});
        QCOMPARE(t.bj.PlayerCards, (std::vector<int>{c(9), card(2)}));
        QCOMPARE(t.bj.DealerCards, (std::vector<int>{c(7), 0}));  // the hole card is recorded when turned
        QCOMPARE(t.bj.HoleCard, K());
        QCOMPARE(t.bj.ShoePos, start + 4);
        QCOMPARE(t.bj.PlayCnt->caption(), std::string("11"));
        // The total already counts the hole card, 7 + 10 = 17, so the label has to stay hidden
        // while the hand is in play.
        QCOMPARE(t.bj.DealCnt->caption(), std::string("17"));
        QVERIFY(t.bj.DealCnt->isHidden());
        QVERIFY(t.inPlay());
        QVERIFY(!t.bj.cmdQuit->isEnabled());
        QVERIFY(t.bj.Image9->isHidden());
        QVERIFY(!t.bj.Image5->isHidden());
        // The bank still holds its 100: dealing takes no coins from it.
        QCOMPARE(G.Credits, std::int64_t(100));
        QCOMPARE(int(bjtest::sounds().size()), 4);
        for (const auto& s : bjtest::sounds()) QCOMPARE(s, (bjtest::Sound{"SND20.WAV", plat::sound::Sync}));
        // Cards in a row are 75 pixels apart, at x = 20 and 95. The player's row is at y = 180,
        // the dealer's at y = 40.
        QVERIFY(showsAt(t.bj, 20, 180, [](plat::Surface& s) { DrawCard(s, 0, 0, c(9)); }));
        QVERIFY(showsAt(t.bj, 95, 180, [](plat::Surface& s) { DrawCard(s, 0, 0, card(2)); }));
        QVERIFY(showsAt(t.bj, 20, 40, [](plat::Surface& s) { DrawCard(s, 0, 0, c(7)); }));
        QVERIFY(showsAt(t.bj, 95, 40, [](plat::Surface& s) { DrawCardBack(s, 0, 0); }));
    }

    void repaintShowsTheHoleCardOnlyOnceTheHandIsOver_data() {
        QTest::addColumn<std::vector<int>>("shoe");  // player, dealer up, player, hole, then draws
        QTest::addColumn<bool>("stand");             // the hand is in play after the deal; STAND ends it
        // The player has 10 + 9 = 19 against 7 + 10 = 17. In the next two rows an ace with a
        // ten-valued card ends the hand at the deal, first the player's, then the dealer's.
        QTest::newRow("stood") << std::vector<int>{T, c(7), c(9), K(), c(5)} << true;
        QTest::newRow("player natural") << std::vector<int>{card(Ace), c(7), K(), c(9)} << false;
        QTest::newRow("dealer natural") << std::vector<int>{T, T, c(9), card(Ace, 0)} << false;
    }
    void repaintShowsTheHoleCardOnlyOnceTheHandIsOver() {
        QFETCH(std::vector<int>, shoe);
        QFETCH(bool, stand);
        bjtest::Table t;
        t.bj.show();
        int pos = t.bj.ShoePos;
        // Writing starts one past the shoe position, since that is the next card to be dealt.
        for (int code : shoe) G.Deck[std::size_t(++pos)] = code;
        t.bj.DealHand();
        const int hole = shoe[3];
        if (stand) {
            // A repaint in the middle of the hand must draw the hole card's back, not its face.
            t.bj.refresh();
            QVERIFY(showsAt(t.bj, 95, 40, [](plat::Surface& s) { DrawCardBack(s, 0, 0); }));
            QVERIFY(showsAt(t.bj, 95, 180, [&](plat::Surface& s) { DrawCard(s, 0, 0, shoe[2]); }));
            t.bj.StandHand();
        }
        QVERIFY(t.betweenHands());
        // The picture is wiped first, so the face found below comes from the repaint and not from
        // the turning of the card.
        t.bj.cls();
        t.bj.refresh();
        QVERIFY(showsAt(t.bj, 95, 40, [&](plat::Surface& s) { DrawCard(s, 0, 0, hole); }));
    }

    void repaintDrawsNoCardsOfASplitHand() {
        bjtest::Table t;
        t.bj.show();
        t.deal({c(8), T, card(8), c(9), T, c(9)});
        splitAndStandBoth(t.bj);
        t.bj.refresh();
        // About the middle of the first card's place in each row, 36 of 73 across and 50 of 98
        // down, where a drawn card would cover the table colour.
        QCOMPARE(t.bj.surface().pixel(20 + 36, 180 + 50), plat::QBColor(9));
        QCOMPARE(t.bj.surface().pixel(20 + 36, 40 + 50), plat::QBColor(9));
    }

    void reshuffleBoundary_data() {
        QTest::addColumn<int>("shoePos");
        QTest::addColumn<bool>("reshuffles");
        QTest::newRow("84 deals on") << 84 << false;
        QTest::newRow("85 reshuffles") << 85 << true;
    }
    void reshuffleBoundary() {
        QFETCH(int, shoePos);
        QFETCH(bool, reshuffles);
        bjtest::Table t;
        t.bj.ShoePos = shoePos;
        const std::vector<int> stacked = {c(9), c(7), card(2), K()};
        // Puts a known hand at the old position. On a reshuffle these cards get mixed in, which is
        // why the checks below read the deck as it is after the deal.
        for (int i = 0; i < 4; ++i) G.Deck[std::size_t(shoePos + 1 + i)] = stacked[std::size_t(i)];
        plat::random_script::set({0.25f, 0.75f, 0.5f});
        t.bj.DealHand();
        // From 84 the deal uses slots 85 to 88 and ends at 88; from 85 it starts a new shoe, uses
        // slots 1 to 4 and ends at 4.
        const int from = reshuffles ? 0 : shoePos;
        QCOMPARE(t.bj.ShoePos, from + 4);
        QCOMPARE(t.bj.PlayerCards, (std::vector<int>{G.Deck[std::size_t(from + 1)], G.Deck[std::size_t(from + 3)]}));
        QCOMPARE(t.bj.DealerCards[0], G.Deck[std::size_t(from + 2)]);
        QCOMPARE(t.bj.HoleCard, G.Deck[std::size_t(from + 4)]);
        const auto first = bjtest::sounds().front();
        QCOMPARE(first == (bjtest::Sound{"SND19.WAV", plat::sound::Sync}), reshuffles);
        QCOMPARE(plat::random_script::seedCount() > 0, reshuffles);
        // Checked after a reshuffle only: without one, the stacked cards have overwritten four
        // slots and the shoe may hold duplicates.
        if (reshuffles) QVERIFY(isPermutationOfTheShoe());
        QCOMPARE(t.bj.lblPlayer->caption(), std::string(""));
        // The script is shared by the whole program, so it must not reach the next test.
        plat::random_script::clear();
    }

    void onlyTheFirstDealOfAVisitShuffles() {
        // With false the table is left as the load leaves it, with the attract mode running and
        // the first shuffle still to come.
        bjtest::Table t(false);
        plat::random_script::set({0.5f});
        t.bj.DealHand();
        QVERIFY(plat::random_script::seedCount() >= 1);
        QCOMPARE(t.bj.Timer1.interval(), 0);
        QVERIFY(!t.bj.Timer1.enabled());
        QCOMPARE(t.bj.Timer2.interval(), 0);
        while (!t.bj.Image3->isHidden()) t.bj.StandHand();

        plat::random_script::clear();
        // The copy is taken after the first hand is played out, so an equal deck after the second
        // deal means that no card moved.
        const DeckArray shoe = G.Deck;
        t.bj.DealHand();
        QVERIFY(G.Deck == shoe);
    }

    void coinColumnThroughTheMouse() {
        bjtest::Table t;
        t.bj.show();
        // Three credits refuse a bet of five and allow a bet of three. The refused deal draws
        // nothing, so the hand stacked next is still there for the second click.
        G.Credits = 3;
        t.stack({T, T, c(7), c(9)});
        QTest::mouseClick(t.bj.Image7[4], Qt::LeftButton);  // tile "5": lit, then refused
        QCOMPARE(t.bj.CoinsBet, 5);
        // Coin 5 now shows its lit tile, and coin 1 has gone back from its lit tile (5) to its
        // unlit one (0).
        QCOMPARE(t.bj.Image7[9]->x(), 465);
        QCOMPARE(t.bj.Image7[5]->x(), 2000);
        QCOMPARE(t.bj.Image7[0]->x(), 465);
        QCOMPARE(t.bj.Label11->caption(), std::string("Coins:  5"));
        QVERIFY(t.shown(t.bj.Image6));
        QVERIFY(t.bj.Image9->isHidden());

        QTest::mouseClick(t.bj.Image7[2], Qt::LeftButton);  // tile "3" deals three coins
        QVERIFY(t.inPlay());
        QCOMPARE(t.bj.CoinsBet, 3);
        QCOMPARE(t.bj.Image7[4]->x(), 465);
        QCOMPARE(t.bj.Image7[7]->x(), 465);
        const int pos = t.bj.ShoePos;
        QTest::mouseClick(t.bj.Image7[7], Qt::LeftButton);  // during a hand: nothing
        QTest::mouseClick(t.bj.Image7[0], Qt::LeftButton);
        QCOMPARE(t.bj.CoinsBet, 3);
        QCOMPARE(t.bj.ShoePos, pos);

        // Stands on 10 + 7 = 17 against 10 + 9 = 19, which costs the bet of three and empties the
        // bank.
        QTest::mouseClick(t.bj.Image3, Qt::LeftButton);
        QCOMPARE(t.bj.lblPlayer->caption(), std::string("You Lost"));
        QCOMPARE(G.Credits, std::int64_t(0));
        t.stack({T, T, c(9), c(7)});
        // The bank was just emptied, so without new credits the next deal would be refused.
        G.Credits = 10;
        QTest::mouseClick(t.bj.Image7[7], Qt::LeftButton);  // the lit tile deals with the bet
        QVERIFY(t.inPlay());
        QCOMPARE(t.bj.CoinsBet, 3);
    }

    void refusedDealKeepsTheAttractModeAndTheBlink() {
        bjtest::Table t(false);
        // Not even the standing bet of one coin is covered, so the deal must turn back before it
        // stops a timer or draws a card.
        G.Credits = 0;
        t.bj.DealHand();
        QCOMPARE(t.bj.Timer1.interval(), 10);
        QVERIFY(t.bj.Timer1.enabled());
        QCOMPARE(t.bj.Timer2.interval(), 200);
        QVERIFY(t.bj.Timer2.enabled());
        QVERIFY(t.bj.Image9->isHidden());
        QCOMPARE(t.bj.PlayerCount(), 0);
    }

    void handEndsRestartTheBlinkButABustDoesNot_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("blink");
        QTest::newRow("stand") << "S" << 200;
        QTest::newRow("natural") << "" << 200;
        // The deal stops the blink by setting its interval to 0, and a bust, here 10 + 6 + 10 =
        // 26, leaves it there. The other two endings set it to 200 again.
        QTest::newRow("bust") << "H" << 0;
    }
    void handEndsRestartTheBlinkButABustDoesNot() {
        QFETCH(QString, action);
        QFETCH(int, blink);
        bjtest::Table t;
        if (action.isEmpty()) t.deal({card(Ace), T, K(), c(7)});
        else t.deal({T, T, c(6), c(7), K()});
        if (action == "S") t.bj.StandHand();
        if (action == "H") t.bj.HitCard();
        QVERIFY(t.betweenHands());
        QCOMPARE(t.bj.Timer2.interval(), blink);
    }

    void creditButtonWritesOneSpace() {
        bjtest::Table t;
        t.bj.show();
        // The answer is queued before the click, because the click is what asks the question.
        testenv::MsgBoxes::answerNext(plat::MsgResult::Yes);
        QTest::mouseClick(t.bj.Command4, Qt::LeftButton);
        // The button writes the label with one space, while the end of a hand writes two. The win
        // of 19 against 17 with one coin then makes 201.
        QCOMPARE(t.bj.Label1->caption(), std::string("Credits: 200"));
        QCOMPARE(G.Borrowed, std::int64_t(100));
        t.deal({T, T, c(9), c(7)});
        t.bj.StandHand();
        QCOMPARE(t.bj.Label1->caption(), std::string("Credits:  201"));
    }

    void statsSetsTheGameEvenDuringAHand() {
        bjtest::Table t;
        t.bj.show();
        t.deal({T, T, c(9), c(7)});
        std::string gameShown;
        // Reads the game type while the statistics window is up, so the value is the one that
        // window was opened with.
        testenv::OnModal close([&](QWidget*) { gameShown = G.GameType; });
        QTest::mouseClick(t.bj.cmdStats, Qt::LeftButton);
        QVERIFY(close.ran());
        QCOMPARE(gameShown, std::string("BJ"));
        QVERIFY(t.inPlay());
    }

    void menuSavesTheVisitTheSwitchDoesNot_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu") << true;
        QTest::newRow("switch icon") << false;
    }
    void menuSavesTheVisitTheSwitchDoesNot() {
        QFETCH(bool, menu);
        bjtest::Table t;
        t.bj.show();
        // Removed first, so that finding the file at the end proves it was written on the way out.
        t.env.folder().remove("STATS.DAT");
        t.deal({T, T, c(9), c(7)});
        // A disabled button ignores the click, so no next screen may be set while the hand is in
        // play.
        QTest::mouseClick(t.bj.cmdQuit, Qt::LeftButton);  // disabled during the hand
        QCOMPARE(t.bj.next(), Screen::None);
        t.bj.StandHand();
        // The cast gives both arms of the choice one pointer type.
        QTest::mouseClick(menu ? static_cast<QWidget*>(t.bj.cmdQuit) : t.bj.Image9, Qt::LeftButton);
        QCOMPARE(t.bj.next(), menu ? Screen::Title : Screen::Poker);
        QCOMPARE(G.GameType, std::string(menu ? "BJ" : "Jacks"));
        QCOMPARE(QFile::exists(QString::fromStdString(t.env.folder().file("STATS.DAT"))), menu);
    }

    void soundIconAtAnyTime() {
        bjtest::Table t;
        t.bj.show();
        t.deal({T, T, c(9), c(7)});
        QTest::mouseClick(t.bj.Image2, Qt::LeftButton);
        QCOMPARE(G.SoundOn, 0);
        QCOMPARE(testenv::MsgBoxes::calls().back().text, std::string("Sound Now Off"));
        // Drops the four card sounds of the deal, so that what is left can come only from the end
        // of the hand.
        plat::sound::clearRecorded();
        t.bj.StandHand();
        QVERIFY(bjtest::sounds().empty());
    }

    // Hand A 10 ms after the load, its totals cleared 5 s later, hand B 0.5 s after that, and so
    // on; the bank and the counters never move.
    void attractModeAlternatesTheTwoHands() {
        bjtest::Table t(false);
        t.bj.show();
        // Fixed card codes, compared directly, because the attract hands do not come from the
        // shoe.
        const std::vector<int> handAPlayer = {40, 50}, handADealer = {19, 13};
        const std::vector<int> handBPlayer = {5, 19, 41, 27, 7}, handBDealer = {26, 45, 30};
        for (int round = 0; round < 2; ++round) {
            plat::sound::clearRecorded();
            // The first hand A follows the load's 10 ms interval; in the second round it comes 500
            // ms after hand B's totals were cleared.
            plat::doEventsFor(round == 0 ? 10 : 500);
            QCOMPARE(t.bj.PlayerCards, handAPlayer);
            QCOMPARE(t.bj.DealerCards, handADealer);
            QCOMPARE(t.bj.DealCnt->caption(), std::string("16"));
            QCOMPARE(t.bj.PlayCnt->caption(), std::string("21"));
            QCOMPARE(t.bj.lblPlayer->caption(), std::string("Win!  Win!  Win!"));
            QVERIFY(showsAt(t.bj, 95, 40, [](plat::Surface& s) { DrawCard(s, 0, 0, 13); }));
            // Four cards and the fanfare. Hand B makes nine: five player cards, three dealer cards
            // and the fanfare.
            QCOMPARE(int(bjtest::sounds().size()), 5);
            QCOMPARE(bjtest::soundsWithoutCards(), (std::vector<bjtest::Sound>{{"SND0.WAV", plat::sound::Async}}));

            plat::doEventsFor(5000);
            QCOMPARE(t.bj.PlayCnt->caption(), std::string(""));
            QCOMPARE(t.bj.DealCnt->caption(), std::string(""));
            QCOMPARE(t.bj.lblPlayer->caption(), std::string("Play Kezzo Video BlackJack"));
            QCOMPARE(t.bj.PlayerCards, handAPlayer);  // the cards stay

            plat::sound::clearRecorded();
            plat::doEventsFor(500);
            QCOMPARE(t.bj.PlayerCards, handBPlayer);
            QCOMPARE(t.bj.DealerCards, handBDealer);
            QCOMPARE(t.bj.DealCnt->caption(), std::string("20"));
            QCOMPARE(t.bj.lblPlayer->caption(), std::string("Win!  Win!  Win!"));
            // The attract mode puts the fifth player card at x = 202; a repaint puts it at 220, as
            // checked at the end, so the two places tell which code drew it.
            QVERIFY(showsAt(t.bj, 202, 180, [](plat::Surface& s) { DrawCard(s, 0, 0, 7); }));
            QCOMPARE(int(bjtest::sounds().size()), 9);
            // Lets hand B's totals be cleared, so that the next round starts from the same state.
            plat::doEventsFor(5000);
        }
        QCOMPARE(G.Credits, std::int64_t(100));
        QVERIFY(bjtest::Counters::now() == bjtest::Counters{});

        // a repaint puts hand B's last player cards at the row places
        plat::doEventsFor(500);
        // Hand A has just been played again; this pause and the next bring hand B back for the
        // repaint.
        plat::doEventsFor(5000);
        plat::doEventsFor(500);
        QCOMPARE(t.bj.PlayerCards, handBPlayer);
        t.bj.refresh();
        QVERIFY(showsAt(t.bj, 220, 180, [](plat::Surface& s) { DrawCard(s, 0, 0, 7); }));
    }

    void blinkTogglesThreeLabels() {
        bjtest::Table t(false);
        // An interval of 0 stops the attract mode, whose hands would otherwise write to the same
        // labels during the waits.
        t.bj.Timer1.setInterval(0);
        QVERIFY(t.shown(t.bj.Label3));
        // One blink interval, so exactly one toggle hides the labels; the next wait brings them
        // back.
        plat::doEventsFor(200);
        QVERIFY(t.bj.Label3->isHidden());
        QVERIFY(t.bj.lblPlayer->isHidden());
        QVERIFY(t.bj.lblDealer->isHidden());
        plat::doEventsFor(200);
        QVERIFY(t.shown(t.bj.Label3));
        QVERIFY(t.shown(t.bj.lblPlayer));
        QVERIFY(t.shown(t.bj.lblDealer));
    }

    void aRealDealEndsTheAttractMode() {
        bjtest::Table t(false);
        t.bj.show();
        // Lets hand A appear first, so that the click has a running attract mode to end.
        plat::doEventsFor(10);
        QCOMPARE(t.bj.PlayerCards.front(), 40);
        QTest::mouseClick(t.bj.Image7[0], Qt::LeftButton);
        QCOMPARE(t.bj.Timer1.interval(), 0);
        const auto dealt = t.bj.PlayerCards;
        // A full attract cycle takes 11 s (500 + 5000 + 500 + 5000 ms), so a timer left running
        // would have replaced the cards by now.
        plat::doEventsFor(20000);
        QCOMPARE(t.bj.PlayerCards, dealt);
    }

    void theScreenLoopOpensThisTable() {
        testenv::CardTables tables;
        bool shown = false;
        // Queued before the screen is entered, since enterScreen returns only once the table is
        // left. The callback runs inside that call's event loop.
        QTimer::singleShot(0, [&] {
            // The table is created inside the call, so the test has to find it among the open
            // windows. Clicking its switch icon is what makes the call return Poker.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* table = qobject_cast<BJ*>(w); table && table->isVisible()) {
                    shown = table->caption() == "Kezzo Video BlackJack";
                    table->Image9_Click();
                }
        });
        QCOMPARE(enterScreen(Screen::Blackjack), Screen::Poker);
        QVERIFY(shown);
    }

private:
    static void splitAndStandBoth(BJ& bj) {
        bj.SplitPair();
        // One stand for each of the two hands the split made.
        bj.StandHand();
        bj.StandHand();
    }
    static int K() { return card(King); }
};

QTEST_MAIN(BlackjackTableTest)
#include "test_blackjack.moc"
