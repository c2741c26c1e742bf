// The poker table's attract mode and its hidden stacked deal: demo timing and blink, and the
// gesture's zones and decks end to end through releases on the drawing area.
#include "test_poker_table.h"

using namespace kezzo;
using pokertest::Table;

namespace {
// The gestureReleases rows write this same pair of modifiers as the number 6, where 2 is Ctrl
// alone and 7 adds Shift.
constexpr auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
// Card codes run 1 to 13 through each suit from ace to king, so 49 to 52 are the ten to king of
// spades and 40 is their ace. The order matters, because the tests compare it slot by slot.
const std::vector<int> DemoCodes = {49, 50, 51, 52, 40};
}  // namespace

class PokerDemoTest : public QObject {
    Q_OBJECT
private slots:
    // The first demo 1.5 s after the load, each next one 5.5 s after the one before has ended.
    void demoHandsFollowTheirTimetable() {
        Table t;
        // Waiting 1499 ms and then 1 ms checks both sides of the limit; a single wait of 1500 ms
        // would also accept a hand that came too early.
        plat::doEventsFor(1499);
        QVERIFY(pokertest::plays("SND20.WAV").empty());
        plat::doEventsFor(1);
        const auto first = pokertest::plays("SND20.WAV");
        QCOMPARE(first.size(), std::size_t(5));
        QCOMPARE(first[0].tick - t.loadedAt, std::uint32_t(1500));
        for (const auto& card : first) QCOMPARE(card.flags, unsigned(plat::sound::Sync));
        const auto fanfare = pokertest::plays("SND0.WAV");
        QCOMPARE(fanfare.size(), std::size_t(1));
        QCOMPARE(fanfare[0].flags, unsigned(plat::sound::Async));
        // The strict comparison means the clock must have moved on between the last card and the
        // fanfare, so the fanfare's tick can serve as the end of the hand.
        QVERIFY(fanfare[0].tick > first[4].tick);

        VPoker& f = t.form;
        QCOMPARE(t.hand(), DemoCodes);
        QCOMPARE(f.CardsShown, 5);
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(pokertest::showsCard(f, slot, DemoCodes[std::size_t(slot - 1)]));
        QVERIFY(f.Label8->isHidden());
        QVERIFY(f.Label10->isHidden());
        QCOMPARE(f.Label10->caption(), std::string("Play Kezzo Video Poker"));
        // The demo hand is a royal flush, yet it must leave credits, payout and statistics as they
        // were, since nobody has paid for it.
        QCOMPARE(G.Credits, std::int64_t(100));
        QCOMPARE(f.Payout, std::int64_t(0));
        QVERIFY(std::all_of(G.PokerStats.begin(), G.PokerStats.end(), [](std::int64_t n) { return n == 0; }));

        // Without this the first hand's five card sounds would still be counted below. The fanfare
        // was copied out earlier, so its tick remains usable for the 5500 ms check.
        plat::sound::clearRecorded();
        plat::doEventsFor(5499);
        QVERIFY(pokertest::plays("SND20.WAV").empty());
        plat::doEventsFor(1);
        const auto second = pokertest::plays("SND20.WAV");
        QCOMPARE(second.size(), std::size_t(5));
        QCOMPARE(second[0].tick - fanfare[0].tick, std::uint32_t(5500));

        // A repaint keeps the demo hand on the table.
        f.refresh();
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(pokertest::showsCard(f, slot, DemoCodes[std::size_t(slot - 1)]));
    }

    // "Insert Coins" and the result line blink together every 500 ms, around the demo hands too.
    void linesBlinkTogether() {
        Table t;
        VPoker& f = t.form;
        // Each pair is a wait and the visibility expected after it. The waits add up to 499, 501,
        // 999 and 1001 ms, so both changes are caught from 1 ms before to 1 ms after.
        const std::vector<std::pair<int, bool>> timeline = {
            {499, true}, {2, false}, {498, false}, {2, true},  // 0.5 s and 1 s
        };
        for (const auto& [ms, shown] : timeline) {
            plat::doEventsFor(std::uint32_t(ms));
            QCOMPARE(!f.Label8->isHidden(), shown);
            QCOMPARE(!f.Label10->isHidden(), shown);
        }
        // This brings the time from 1001 to 1501 ms, just past the start of the first demo hand at
        // 1500.
        plat::doEventsFor(500);  // the demo hand hides both
        QVERIFY(f.Label8->isHidden() && f.Label10->isHidden());
        const auto demoEnd = pokertest::plays("SND0.WAV").at(0).tick;
        // The hand itself takes time, so the wait is worked out from the fanfare's tick instead of
        // being a fixed number. The present tick must not be later than demoEnd + 499, as the
        // subtraction is unsigned and would wrap to a huge wait.
        plat::doEventsFor(demoEnd + 499 - plat::GetTickCount());
        QVERIFY(f.Label8->isHidden());
        // Two milliseconds lead from 499 to 501 after the hand's end, across the 500 ms blink.
        plat::doEventsFor(2);
        QVERIFY(!f.Label8->isHidden() && !f.Label10->isHidden());
    }

    void coinInTheFirstSecondEndsTheAttractMode() {
        Table t;
        plat::doEventsFor(900);
        // The order of the next shuffle has to be set before the coin, because the coin deals at
        // once.
        pokertest::stackShuffle({2, 3, 4, 5, 6});
        t.coin(1);
        // Thirty seconds would leave room for several demo hands at 5.5 s and more apiece, so a
        // timer that kept running would show up as a fanfare.
        plat::doEventsFor(30000);
        QVERIFY(pokertest::plays("SND0.WAV").empty());
        QCOMPARE(pokertest::plays("snd20.wav").size(), std::size_t(5));
        QCOMPARE(t.hand(), (std::vector<int>{2, 3, 4, 5, 6}));
        QVERIFY(!t.form.Timer1.enabled());
    }

    void demoHandIsClearedByTheFirstDeal() {
        Table t;
        // With the sound off there are no recorded ticks to go by, so the demo is recognised by
        // its cards alone, and the empty record shows that the hand was dealt silently.
        G.SoundOn = 0;
        plat::doEventsFor(1600);
        QCOMPARE(t.hand(), DemoCodes);
        QVERIFY(plat::sound::recorded().empty());
        pokertest::stackShuffle({2, 3, 4, 5, 6});
        t.press(200, 100, Qt::RightButton);
        QCOMPARE(t.hand(), (std::vector<int>{2, 3, 4, 5, 6}));
        // The stacked codes are 2 to 6, so slot 1 shows code 2 and slot 5 shows code 6.
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(pokertest::showsCard(t.form, slot, slot + 1));
    }

    // Each row gives the code before a release and the code after it. A corner sets 41 or 58
    // whatever the code was, the arming zone adds 200, and the failing rows all end at 0, so a
    // wrong step loses the progress made.
    void gestureReleases_data() {
        QTest::addColumn<int>("testCode");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("dealPhase");
        QTest::addColumn<int>("after");
        // The pairs of neighbouring values fix the limits: x from 426 up is the first corner, x up
        // to 94 the second, and y has to be below 8 for both.
        QTest::newRow("first corner") << 0 << 1 << 6 << 426 << 7 << true << 41;
        QTest::newRow("first corner, left edge") << 0 << 1 << 6 << 425 << 0 << true << 0;
        QTest::newRow("below the corners") << 0 << 1 << 6 << 450 << 8 << true << 0;
        QTest::newRow("second corner") << 0 << 1 << 6 << 94 << 0 << true << 58;
        QTest::newRow("second corner, right edge") << 0 << 1 << 6 << 95 << 0 << true << 0;
        QTest::newRow("top left is the second corner") << 41 << 1 << 6 << 5 << 5 << true << 58;
        // The arming zone takes y from 151 to 249 and x up to 7. The two corners stay apart
        // through it, as 41 + 200 is 241 and 58 + 200 is 258.
        QTest::newRow("arming after the first") << 41 << 1 << 6 << 7 << 151 << true << 241;
        QTest::newRow("arming after the second") << 58 << 1 << 6 << 7 << 249 << true << 258;
        // A second arming release adds 200 again, and 441 has no deck, so the gesture is spoiled.
        QTest::newRow("arming twice") << 241 << 1 << 6 << 5 << 200 << true << 441;
        QTest::newRow("arming top edge") << 41 << 1 << 6 << 5 << 150 << true << 0;
        QTest::newRow("arming bottom edge") << 41 << 1 << 6 << 5 << 250 << true << 0;
        QTest::newRow("arming right edge") << 41 << 1 << 6 << 8 << 200 << true << 0;
        // This row and the next three repeat a release at (5, 200) that would arm, each with one
        // condition changed: modifiers, button or phase.
        QTest::newRow("Ctrl only") << 41 << 1 << 2 << 5 << 200 << true << 0;
        QTest::newRow("Shift added") << 41 << 1 << 7 << 5 << 200 << true << 0;
        QTest::newRow("right button") << 41 << 2 << 6 << 5 << 200 << true << 0;
        QTest::newRow("draw phase") << 41 << 1 << 6 << 5 << 200 << false << 0;
        QTest::newRow("stray release") << 41 << 1 << 0 << 200 << 100 << true << 0;
    }
    void gestureReleases() {
        QFETCH(int, testCode);
        QFETCH(int, button);
        QFETCH(int, shift);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, dealPhase);
        QFETCH(int, after);
        QCOMPARE(GestureRelease(testCode, button, shift, x, y, dealPhase), after);
    }

    void onlyTheTwoArmedCodesStackTheDeck() {
        // The first five codes are dealt and the last five replace cards that are not held. Here
        // 10 to 13 and 1 are the clubs royal, and 23 to 26 and 14 the hearts royal.
        QCOMPARE(StackedDeck(241), (std::array<int, 10>{10, 11, 12, 13, 1, 23, 24, 25, 26, 14}));
        // Codes 27 to 31 are the ace to five of diamonds. The replacements are the four kings, 13,
        // 26, 39 and 52, and the queen of hearts, 25.
        QCOMPARE(StackedDeck(258), (std::array<int, 10>{27, 28, 29, 30, 31, 13, 26, 39, 52, 25}));
        for (int code : {0, 41, 58, 200, 441, 458}) QVERIFY(!StackedDeck(code));
    }

    // Corner release, arming release, the coin with the digit 5: the stacked deck in every variant.
    void stackedDealEndToEnd_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("cornerX");
        QTest::addColumn<bool>("holdAll");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        for (const QString game : {"Jacks", "Joker", "Deuces"}) {
            const QByteArray g = game.toLatin1();
            QTest::newRow(g + ", clubs royal held") << game << 450 << true << "Royal Flush pays 4000!" << 1;
            QTest::newRow(g + ", hearts royal drawn") << game << 450 << false << "Royal Flush pays 4000!" << 1;
        }
        // The deal is made with five coins, so the payouts are five times the single-coin ones: 50
        // gives 250 and 25 gives 125 in Jacks.
        QTest::newRow("Jacks, low straight flush") << "Jacks" << 50 << true << "Straight Flush pays 250!" << 2;
        QTest::newRow("Jacks, four kings") << "Jacks" << 50 << false << "4 of a Kind pays 125!" << 3;
        QTest::newRow("Joker, low straight flush") << "Joker" << 50 << true << "Straight Flush pays 250!" << 4;
        QTest::newRow("Joker, four kings") << "Joker" << 50 << false << "4 of a Kind pays 100!" << 5;
        // Code 28 is the deuce of diamonds, which is wild here but can stand for itself, so the
        // hand is still a straight flush: 9 times 5 is 45.
        QTest::newRow("Deuces, wild deuce straight flush") << "Deuces" << 50 << true << "Straight Flush pays 45!" << 5;
        QTest::newRow("Deuces, four kings") << "Deuces" << 50 << false << "4 of a Kind pays 25!" << 6;
    }
    void stackedDealEndToEnd() {
        QFETCH(QString, game);
        QFETCH(int, cornerX);
        QFETCH(bool, holdAll);
        QFETCH(QString, text);
        QFETCH(int, row);
        const bool royal = cornerX == 450;
        Table t(game.toStdString());
        // Places 11 to 52 get one and the same code, which a real shuffle would overwrite. That
        // makes the check after the deal able to tell whether a shuffle ran.
        for (int i = 11; i <= 52; ++i) G.Deck[std::size_t(i)] = 7;
        t.gesture(cornerX, 5);
        t.gesture(5, 200);
        QCOMPARE(t.form.TestCode, royal ? 241 : 258);
        t.coin(5);
        // The deal uses the code up, so the next hand is shuffled again.
        QCOMPARE(t.form.TestCode, 0);
        QCOMPARE(t.hand(), royal ? (std::vector<int>{10, 11, 12, 13, 1}) : (std::vector<int>{27, 28, 29, 30, 31}));
        // No shuffle and no joker: the rest of the deck keeps what it held.
        for (int i = 11; i <= 52; ++i) QCOMPARE(G.Deck[std::size_t(i)], 7);

        if (holdAll)
            for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        t.drawCards();
        if (!holdAll) {
            const auto drawn = royal ? std::vector<int>{23, 24, 25, 26, 14} : std::vector<int>{13, 26, 39, 52, 25};
            // Both sides are sorted because only the set of drawn cards matters here, not the slot
            // each one landed in.
            QCOMPARE(pokertest::sorted(t.hand()), pokertest::sorted(drawn));
        }
        QCOMPARE(QString::fromStdString(t.form.Label10->caption()), text);
        QCOMPARE(G.PokerStats[std::size_t(row)], std::int64_t(1));
        // Unlike the demo, a stacked hand is a normal paid game: five credits go and the payout
        // comes in, so a royal ends at 100 - 5 + 4000 = 4095.
        QCOMPARE(G.Credits, std::int64_t(100 - 5) + t.form.Payout);
    }

    // Broken gestures deal a shuffled deck.
    void brokenGesturesDealShuffled_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("strayClick");
        QTest::addColumn<int>("testCode");
        QTest::newRow("Ctrl only") << int(Qt::ControlModifier) << false << 0;
        QTest::newRow("Shift added") << int(CtrlAlt | Qt::ShiftModifier) << false << 0;
        // The corner sets 41, the plain click puts it back to 0, and the arming release then adds
        // 200. The result is not zero but has no deck either.
        QTest::newRow("a stray click between") << int(CtrlAlt) << true << 200;
    }
    void brokenGesturesDealShuffled() {
        QFETCH(int, modifiers);
        QFETCH(bool, strayClick);
        QFETCH(int, testCode);
        Table t;
        t.press(450, 5, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        if (strayClick) t.press(200, 100);
        t.press(5, 200, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(t.form.TestCode, testCode);
        // The next shuffle is given a known order, so finding exactly these cards proves that the
        // deal went through the shuffle and not a stacked deck.
        pokertest::stackShuffle({2, 3, 4, 5, 6});
        t.coin(1);
        QCOMPARE(t.hand(), (std::vector<int>{2, 3, 4, 5, 6}));
        QCOMPARE(t.form.TestCode, 0);
    }

    // The coin opens the draw phase, in which releases give 0. The second shuffle uses other cards
    // than the first, so a hand left over from before could not pass.
    void gestureInTheDrawPhaseIsLost() {
        Table t;
        pokertest::stackShuffle({2, 3, 4, 5, 6});
        t.coin(1);
        t.gesture(450, 5);
        t.gesture(5, 200);
        QCOMPARE(t.form.TestCode, 0);
        t.drawCards();
        pokertest::stackShuffle({20, 21, 22, 23, 24});
        t.coin(1);
        QCOMPARE(t.hand(), (std::vector<int>{20, 21, 22, 23, 24}));
    }

    // The right button's press deals at once, before the release could count.
    void rightButtonGestureDealsAtItsFirstPress() {
        Table t;
        pokertest::stackShuffle({2, 3, 4, 5, 6});
        t.press(450, 5, Qt::RightButton, CtrlAlt);
        QVERIFY(!t.form.dealPhase());
        QCOMPARE(t.hand(), (std::vector<int>{2, 3, 4, 5, 6}));
        QCOMPARE(t.form.TestCode, 0);
    }

    // Releases over controls never reach the form: an armed gesture survives them and a DEAL
    // click consumes it.
    void armedGestureSurvivesControlClicks() {
        // One hand is played to its end first, which brings the table back to the deal phase,
        // where the gesture counts.
        Table t;
        t.coin(1);
        for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        t.drawCards();
        t.gesture(450, 5);
        t.gesture(5, 200);
        // The answer has to be waiting before the clicks below, so that a question box is closed
        // with No instead of holding up the test.
        testenv::MsgBoxes::answerNext(plat::MsgResult::No);
        QTest::mouseClick(t.form.cmdCredits, Qt::LeftButton);
        QTest::mouseClick(t.form.Label9, Qt::LeftButton);
        QCOMPARE(t.form.TestCode, 241);
        QTest::mouseClick(t.form.Image5, Qt::LeftButton);
        QCOMPARE(t.hand(), (std::vector<int>{10, 11, 12, 13, 1}));
    }
};

// QTEST_MAIN supplies main(), which makes this test a program of its own. The moc include must
// stay below the class, because a Q_OBJECT class defined in a .cpp file needs its generated code
// there.
QTEST_MAIN(PokerDemoTest)
#include "test_poker_demo.moc"
