// The poker table: its load, the deal/draw cycle with holds and the count-up, refused deals, the
// coin column, right clicks, and the table buttons.
#include "test_poker_table.h"

#include "statsfile.h"

#include <QImage>

using namespace kezzo;
using pokertest::Table;

// Lets the test tables carry vectors of card codes and slots through addColumn and QFETCH. It
// stands at global scope, ahead of the first use, as the macro requires.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Deals from a scripted shuffle with the coin of this digit.
void dealWith(Table& t, const std::vector<int>& first, int coins = 1) {
    // The shuffle has to be stacked before the coin is pressed, because the press itself deals
    // when the credits cover the bet.
    pokertest::stackShuffle(first);
    t.coin(coins);
}

// A braced list cannot be an operand of <<, so this turns one into the vector that the data rows
// need.
std::vector<int> codes(const std::vector<int>& list) { return list; }

}  // namespace

// Cards are codes from 1 to 52, thirteen to a suit from the ace up: clubs from 1, hearts from 14,
// diamonds from 27, spades from 40. So 16 is the 3 of hearts and 48 the 9 of spades. Unless a test
// sets them otherwise, a table starts with 100 credits and a bet of 1 coin.
class PokerCycleTest : public QObject {
    Q_OBJECT
private slots:
    void loadSetsUpANewVisit() {
        Table t("Jacks", [](const testenv::ProgramFolder&) {
            // Leftovers of an earlier visit, put in place before the table loads. The credits must
            // survive and become StartCredits, while the loan, the counters and the two-deck size
            // must be reset.
            G.Credits = 123;
            G.Borrowed = 50;
            G.DeckSize = 104;
            G.PokerStats[3] = 7;
            G.PokerStats[12] = 2;
        });
        VPoker& f = t.form;
        QCOMPARE(f.caption(), std::string("Kezzo Video Poker "));
        QCOMPARE(f.surface().width(), 517);
        QCOMPARE(f.surface().height(), 366);
        QCOMPARE(G.StartCredits, std::int64_t(123));
        QCOMPARE(G.Borrowed, std::int64_t(0));
        QVERIFY(std::all_of(G.PokerStats.begin(), G.PokerStats.end(), [](std::int64_t n) { return n == 0; }));
        QCOMPARE(G.DeckSize, 52);
        QCOMPARE(f.Label9->caption(), std::string("Credits:  123"));
        QCOMPARE(f.Label7->caption(), std::string("Coins:  1"));
        QCOMPARE(f.Label10->caption(), std::string("Play Kezzo Video Poker"));
        QVERIFY(!f.Label10->isHidden());
        QVERIFY(!f.Label8->isHidden());
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(!f.held(slot));
        QVERIFY(f.dealPhase());
        QVERIFY(!f.Image5->isEnabled());
        QVERIFY(f.Image6->isHidden());
        QCOMPARE(f.CoinsBet, 1);
        QCOMPARE(f.TestCode, 0);
        QCOMPARE(f.DemoPhase, 2);
        QCOMPARE(f.CardsShown, 0);
        // Tile 1 shows lit: its twin stands in its place, every other tile unlit.
        QCOMPARE(f.CoinLit, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
        // Tiles come in pairs: Image1[n - 1] is the unlit tile of bet n and Image1[n + 4] its lit
        // twin. The one not in use is parked at x 2000, far outside the 517 wide table. For bet 1,
        // index 0 is parked and index 5 stands at (456, 40).
        QCOMPARE(f.Image1[0]->x(), 2000);
        QCOMPARE(f.Image1[5]->pos(), QPoint(456, 40));
        // Bets 2 to 5 show their unlit tiles, 40 pixels apart: k = 1 is bet 2 at y 80, and its lit
        // twin, index 6, is parked.
        for (int k = 1; k < 5; ++k) {
            QCOMPARE(f.Image1[std::size_t(k)]->pos(), QPoint(456, 40 + 40 * k));
            QCOMPARE(f.Image1[std::size_t(k + 5)]->x(), 2000);
        }
        // The table area lies in the persistent background; the card row shows placeholders.
        QCOMPARE(f.background().pixel(200, 100), plat::QBColor(9));
        QCOMPARE(f.background().pixel(500, 360), plat::QBColor(0));
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(pokertest::showsCard(f, slot, Placeholder));
        QVERIFY(f.Timer1.enabled() && f.Timer2.enabled());
        QCOMPARE(f.Timer2.interval(), 500);
    }

    // Before the first deal Image5 is disabled, and a click on it must leave credits, phase, timer
    // and sounds untouched. After a finished hand the same click deals, which shows as dealPhase
    // turning false.
    void dealPictureAnswersNothingBeforeTheFirstDeal() {
        Table t;
        QTest::mouseClick(t.form.Image5, Qt::LeftButton);
        QCOMPARE(G.Credits, std::int64_t(100));
        QVERIFY(t.form.dealPhase());
        QVERIFY(t.form.Timer1.enabled());
        QVERIFY(plat::sound::recorded().empty());

        t.coin(1);  // the first deal enables it for good
        t.drawCards();
        QVERIFY(t.form.Image5->isEnabled());
        QTest::mouseClick(t.form.Image5, Qt::LeftButton);
        QVERIFY(!t.form.dealPhase());
    }

    void payTableOfTheVariant_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("width");
        QTest::newRow("Jacks or Better") << "Jacks" << 11;
        QTest::newRow("Joker Wild") << "Joker" << 12;
        QTest::newRow("Deuces Wild") << "Deuces" << 13;
    }
    void payTableOfTheVariant() {
        QFETCH(QString, game);
        QFETCH(int, width);
        Table t(game.toStdString(), [](const testenv::ProgramFolder& folder) {
            // The three pictures differ only in width, so the width of the loaded one tells which
            // file the variant picked.
            QImage(11, 5, QImage::Format_RGB32).save(QString::fromStdString(folder.file("_JACKS.BMP")), "BMP");
            QImage(12, 5, QImage::Format_RGB32).save(QString::fromStdString(folder.file("_JOKER.BMP")), "BMP");
            QImage(13, 5, QImage::Format_RGB32).save(QString::fromStdString(folder.file("_DEUCE.BMP")), "BMP");
        });
        QCOMPARE(t.form.Image2->picture().width(), width);
        QVERIFY(t.loadBoxes.empty());
    }

    void missingPayTableIsReportedAndTheTablePlays_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << "Jacks" << "_JACKS.BMP" << false << "File \"_JACKS.BMP\" not found.";
        QTest::newRow("unreadable") << "Joker" << "_JOKER.BMP" << true << "File \"_JOKER.BMP\" cannot be read.";
        QTest::newRow("missing, deuces") << "Deuces" << "_DEUCE.BMP" << false << "File \"_DEUCE.BMP\" not found.";
    }
    void missingPayTableIsReportedAndTheTablePlays() {
        QFETCH(QString, game);
        QFETCH(QString, file);
        QFETCH(bool, present);
        QFETCH(QString, text);
        Table t(game.toStdString(), [&](const testenv::ProgramFolder& folder) {
            // The file is removed in every row; the unreadable case then puts text in its place,
            // so that the name exists but does not decode as a picture.
            folder.remove(file.toStdString());
            if (present) folder.write(file.toStdString(), "not a picture");
        });
        QCOMPARE(t.loadBoxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(t.loadBoxes[0].text), text);
        QCOMPARE(t.loadBoxes[0].icon, plat::MsgIcon::Exclamation);
        QCOMPARE(t.loadBoxes[0].title, std::string("File Load Error"));
        QVERIFY(t.form.Image2->picture().isNull());

        // A whole hand is played to show that the failed load left the table working. A royal
        // flush on one coin turns 100 credits into 100 - 1 + 250 = 349.
        dealWith(t, {49, 50, 51, 52, 40});
        // Holding all five slots keeps the draw from replacing any card, so the hand that is
        // evaluated is the one that was stacked.
        for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        t.drawCards();
        QCOMPARE(t.form.Label10->caption(), std::string("Royal Flush pays 250!"));
        QCOMPARE(G.Credits, std::int64_t(100 - 1 + 250));
    }

    void dealTakesTheBetAndDealsOneCardASound() {
        Table t;
        dealWith(t, {3, 39, 16, 48, 1}, 2);
        VPoker& f = t.form;
        QCOMPARE(G.Credits, std::int64_t(98));
        QCOMPARE(f.Label9->caption(), std::string("Credits:  98"));
        QCOMPARE(f.Label7->caption(), std::string("Coins:  2"));
        QCOMPARE(t.hand(), (std::vector<int>{3, 39, 16, 48, 1}));
        // Slots count from 1 in the hand and on the screen. Both are checked, since the screen can
        // differ from the hand once the hand has been sorted.
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(pokertest::showsCard(f, slot, f.Hand[0][std::size_t(slot)]));
        const auto cards = pokertest::plays("snd20.wav");
        QCOMPARE(cards.size(), std::size_t(5));
        // With the Sync flag a sound finishes before the call returns, which is what paces the
        // deal one card at a time.
        for (const auto& c : cards) QCOMPARE(c.flags, unsigned(plat::sound::Sync));
        QCOMPARE(plat::sound::recorded().size(), std::size_t(5));
        QVERIFY(!f.dealPhase());
        // Image6 and Image3 take turns: Image6 shows in the draw phase, Image3, the switch icon,
        // in the deal phase.
        QVERIFY(!f.Image6->isHidden());
        QVERIFY(f.Image3->isHidden());
        QVERIFY(f.Label8->isHidden());
        QVERIFY(f.Label10->isHidden());
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(!f.held(slot));
        QVERIFY(!f.Timer1.enabled());  // the attract mode is over
        QVERIFY(!f.Timer2.enabled());
        QCOMPARE(f.CardsShown, 5);
    }

    // Slot i always takes deck position 5 + i, whatever is held elsewhere.
    void drawReplacesEveryUnheldSlot_data() {
        QTest::addColumn<std::vector<int>>("holds");
        QTest::addColumn<std::vector<int>>("final");
        // Dealt: 3 of clubs, king of diamonds, 3 of hearts, 9 of spades, ace of clubs; draw cards:
        // 7, 8, 9 of hearts, 7, 8 of diamonds.
        QTest::newRow("none held") << codes({}) << codes({20, 21, 22, 33, 34});
        // Slots 3, 4 and 5 take deck positions 8, 9 and 10, the cards 22, 33 and 34. Cards 20 and
        // 21, meant for the held slots, are skipped rather than moved up.
        QTest::newRow("slots 1 and 2") << codes({1, 2}) << codes({3, 39, 22, 33, 34});
        QTest::newRow("slot 3") << codes({3}) << codes({20, 21, 16, 33, 34});
        QTest::newRow("slots 2 and 5") << codes({2, 5}) << codes({20, 39, 22, 33, 1});
        QTest::newRow("all held") << codes({1, 2, 3, 4, 5}) << codes({3, 39, 16, 48, 1});
    }
    void drawReplacesEveryUnheldSlot() {
        QFETCH(std::vector<int>, holds);
        QFETCH(std::vector<int>, final);
        Table t;
        // The first five codes are the deal, the next five the cards that wait for slots 1 to 5 in
        // the draw.
        dealWith(t, {3, 39, 16, 48, 1, 20, 21, 22, 33, 34});
        // Holds go in after the deal, as a freshly dealt hand has none.
        for (int slot : holds) t.holdSlot(slot);
        for (int slot = 1; slot <= 5; ++slot)
            QCOMPARE(t.form.held(slot), std::find(holds.begin(), holds.end(), slot) != holds.end());
        // Drops the five sounds of the deal, so that the count below is one sound for each card
        // replaced.
        plat::sound::clearRecorded();
        t.drawCards();

        // The screen shows the draw order; the hand itself is now sorted by the evaluation.
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(pokertest::showsCard(t.form, slot, final[std::size_t(slot - 1)]));
        QCOMPARE(pokertest::sorted(t.hand()), pokertest::sorted(final));
        QCOMPARE(pokertest::plays("snd20.wav").size(), 5 - holds.size());
        for (int slot = 1; slot <= 5; ++slot) QVERIFY(!t.form.held(slot));
        QVERIFY(t.form.dealPhase());
        QVERIFY(!t.form.Image3->isHidden());
        QVERIFY(!t.form.Label10->isHidden());
        // The blink runs faster after a hand, at 200 ms against the 500 ms set at load.
        QCOMPARE(t.form.Timer2.interval(), 200);
        QVERIFY(t.form.Timer2.enabled());
    }

    // The evaluation's order stays in the hand, so a repaint between hands shows it: a refresh,
    // or the window system's exposure of any part of the table, as when another window over the
    // card row moves away.
    void repaintAfterTheDrawShowsTheSortedHand_data() {
        QTest::addColumn<int>("firstSlot");  // the slots exposed; 0: a refresh
        QTest::addColumn<int>("lastSlot");
        QTest::newRow("refresh") << 0 << 0;
        QTest::newRow("card row exposed") << 1 << 5;
        QTest::newRow("slot 4 exposed") << 4 << 4;
    }
    void repaintAfterTheDrawShowsTheSortedHand() {
        QFETCH(int, firstSlot);
        QFETCH(int, lastSlot);
        Table t;
        dealWith(t, {3, 39, 16, 48, 1});
        for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        t.drawCards();
        // Dealt as 3, 39, 16, 48, 1. The evaluation puts the single cards first with the ace high,
        // ace, king, nine, and the pair of threes last. Four of the five slots change, so a
        // repaint from the old order would be noticed.
        QCOMPARE(t.hand(), (std::vector<int>{1, 39, 48, 3, 16}));
        QCOMPARE(G.PokerStats[10], std::int64_t(1));
        QCOMPARE(t.form.Label10->caption(), std::string("Play Kezzo Video Poker"));
        if (firstSlot == 0) {
            t.form.refresh();
        } else {
            // The window has to be on screen before an exposure of part of it can be played
            // through.
            QVERIFY(QTest::qWaitForWindowExposed(&t.form));
            // Spans from the left edge of the first slot to the right edge of the last, gaps
            // included; with both set to 4 it is a single card.
            const QRect part(kezzo::SlotX(firstSlot), kezzo::CardTop,
                             kezzo::SlotX(lastSlot) + kezzo::CardWidth - kezzo::SlotX(firstSlot), kezzo::CardHeight);
            // The rectangle is in the drawing area's coordinates, while the exposure is sent to
            // the form, so it is shifted by the area's place within the form.
            testenv::expose(&t.form, part.translated(t.form.drawingArea()->mapTo(&t.form, QPoint(0, 0))));
        }
        const auto order = t.hand();
        // All five slots are checked even when slot 4 alone was exposed: a partial exposure must
        // bring the whole row to the sorted order, not leave two orders mixed.
        for (int slot = 1; slot <= 5; ++slot)
            QVERIFY2(pokertest::showsCard(t.form, slot, order[std::size_t(slot - 1)]), qPrintable(QString("slot %1").arg(slot)));
    }

    void lossPlaysOneOfTheFiveLossSounds_data() {
        QTest::addColumn<float>("rnd");
        QTest::addColumn<QString>("sound");
        // The rows fit 11 + int(5 * rnd): 0 gives 11, 0.5 gives 11 + 2 = 13, and 0.9999 gives 11 +
        // 4 = 15, so the top value stays within the five sounds.
        QTest::newRow("lowest") << 0.0f << "SND11.WAV";
        QTest::newRow("middle") << 0.5f << "SND13.WAV";
        QTest::newRow("highest") << 0.9999f << "SND15.WAV";
    }
    void lossPlaysOneOfTheFiveLossSounds() {
        QFETCH(float, rnd);
        QFETCH(QString, sound);
        Table t;
        dealWith(t, {3, 39, 16, 48, 1});
        // Scripted between the deal and the draw, because the draw is what picks the loss sound.
        plat::random_script::set({rnd});
        for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        t.drawCards();
        QCOMPARE(QString::fromStdString(t.form.LossSoundName), sound);
        QCOMPARE(plat::random_script::seedCount(), 1);
        const auto played = pokertest::plays(sound.toStdString());
        QCOMPARE(played.size(), std::size_t(1));
        // Unlike the card sounds, the loss sound is played without waiting for its end.
        QCOMPARE(played[0].flags, unsigned(plat::sound::Async));
        QCOMPARE(t.form.Payout, std::int64_t(0));
    }

    // Each step plays the credit sound, then adds the step; payouts above 250 go 10 at a time.
    void countUpStepsIntoTheCredits_data() {
        QTest::addColumn<std::vector<int>>("dealt");
        QTest::addColumn<int>("coins");
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("payout");
        QTest::addColumn<int>("steps");
        const auto royal = codes({49, 50, 51, 52, 40});
        const auto lowStraightFlush = codes({14, 15, 16, 17, 18});
        // Five coins pay 4000 and not 5 * 250; at 10 a step that makes 400 steps. Four coins pay
        // the plain 4 * 250 = 1000 in 100 steps.
        QTest::newRow("royal on 5 coins") << royal << 5 << 1 << "Royal Flush pays 4000!" << 4000 << 400;
        QTest::newRow("royal on 4 coins") << royal << 4 << 1 << "Royal Flush pays 1000!" << 1000 << 100;
        QTest::newRow("royal on 1 coin") << royal << 1 << 1 << "Royal Flush pays 250!" << 250 << 250;
        // The ace counts low here: 14 to 18 are ace to five of hearts. The payout of 250 is not
        // above the limit, so it still goes in single credits, 250 steps.
        QTest::newRow("250 exactly, in ones") << lowStraightFlush << 5 << 1 << "Straight Flush pays 250!" << 250 << 250;
        // Codes 11 and 24 are the jacks of clubs and hearts. This payout line ends without an
        // exclamation mark.
        QTest::newRow("jacks or better") << codes({11, 24, 2, 5, 48}) << 1 << 1 << "Jacks or Better pays 1" << 1 << 1;
        // Without sound the credits must still rise by the full 4000; the sound count alone drops
        // to 0.
        QTest::newRow("sound off") << royal << 5 << 0 << "Royal Flush pays 4000!" << 4000 << 0;
    }
    void countUpStepsIntoTheCredits() {
        QFETCH(std::vector<int>, dealt);
        QFETCH(int, coins);
        QFETCH(int, soundOn);
        QFETCH(QString, text);
        QFETCH(int, payout);
        QFETCH(int, steps);
        Table t;
        G.SoundOn = soundOn;
        dealWith(t, dealt, coins);
        for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        // Clears the sounds of the deal, so that what remains is the count-up alone.
        plat::sound::clearRecorded();
        t.drawCards();
        QCOMPARE(QString::fromStdString(t.form.Label10->caption()), text);
        QCOMPARE(t.form.Payout, std::int64_t(payout));
        QCOMPARE(G.Credits, std::int64_t(100 - coins + payout));
        QCOMPARE(t.form.Label9->caption(), "Credits:  " + std::to_string(100 - coins + payout));
        const auto ticks = pokertest::plays("SND31.WAV");
        QCOMPARE(int(ticks.size()), steps);
        for (const auto& tick : ticks) QCOMPARE(tick.flags, unsigned(plat::sound::Sync));
        QCOMPARE(int(plat::sound::recorded().size()), steps);  // no card sound: all were held
    }

    void refusedDealFreezesTheTable() {
        Table t;
        // Fewer credits than the 5 coins about to be bet, so the deal is refused.
        G.Credits = 3;
        plat::doEventsFor(501);  // the blink has just hidden both lines
        QVERIFY(t.form.Label8->isHidden());
        t.coin(5);
        VPoker& f = t.form;
        QCOMPARE(f.CoinsBet, 5);
        QCOMPARE(f.Label7->caption(), std::string("Coins:  5"));
        // The bet moves to 5 although the deal is refused: the lit tile of 5, index 9, comes in
        // and its unlit one, index 4, is parked.
        QCOMPARE(f.Image1[9]->x(), 456);
        QCOMPARE(f.Image1[4]->x(), 2000);
        QCOMPARE(f.Image1[5]->x(), 2000);  // tile 1 back in its place
        QCOMPARE(f.Image1[0]->pos(), QPoint(456, 40));
        QCOMPARE(G.Credits, std::int64_t(3));
        QVERIFY(f.dealPhase());
        // Even a refused deal enables the deal picture, while it stops both timers without
        // starting a hand.
        QVERIFY(f.Image5->isEnabled());
        QVERIFY(!f.Timer1.enabled());
        QVERIFY(!f.Timer2.enabled());
        QVERIFY(plat::sound::recorded().empty());
        // Time for six blinks at 500 ms. Both lines were hidden when the timers stopped, so they
        // have to stay hidden.
        plat::doEventsFor(3000);
        QVERIFY(f.Label8->isHidden());
        QVERIFY(f.Label10->isHidden());
        QCOMPARE(f.CardsShown, 0);

        pokertest::stackShuffle({2, 3, 4, 5, 6});
        // A bet equal to the credits is accepted: 3 - 3 leaves 0 and the hand is dealt. This also
        // shows that a refusal does not lock the table for good.
        t.coin(3);
        QCOMPARE(f.CoinsBet, 3);
        QCOMPARE(G.Credits, std::int64_t(0));
        QCOMPARE(f.Label9->caption(), std::string("Credits:  0"));
        QVERIFY(!f.dealPhase());
    }

    void coinInTheDrawPhaseChangesNothing() {
        Table t;
        dealWith(t, {3, 39, 16, 48, 1});
        plat::sound::clearRecorded();
        // One press on the unlit tile of 3 and one on the lit tile of 1: neither may change the
        // bet, draw cards or take credits.
        QTest::mouseClick(t.form.Image1[2], Qt::LeftButton);
        QTest::mouseClick(t.form.Image1[5], Qt::LeftButton);
        QCOMPARE(t.form.CoinsBet, 1);
        QCOMPARE(t.form.Image1[2]->x(), 456);
        QCOMPARE(t.form.Label7->caption(), std::string("Coins:  1"));
        QVERIFY(!t.form.dealPhase());
        QCOMPARE(G.Credits, std::int64_t(99));
        QVERIFY(plat::sound::recorded().empty());
    }

    void litCoinDealsAgainWithTheSameBet() {
        Table t;
        dealWith(t, {3, 39, 16, 48, 1}, 4);
        for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
        t.drawCards();
        pokertest::stackShuffle({2, 3, 4, 5, 6});
        QTest::mouseClick(t.form.Image1[8], Qt::LeftButton);  // the lit 4
        QCOMPARE(t.form.CoinsBet, 4);
        // Two bets of 4 are gone and nothing was won, as the first hand held only a pair of
        // threes.
        QCOMPARE(G.Credits, std::int64_t(100 - 8));
        QCOMPARE(t.hand(), (std::vector<int>{2, 3, 4, 5, 6}));
    }

    // Presses on the card band toggle holds with any button, both edges included, the gaps
    // between the cards doing nothing; a right press off the band draws.
    void pressesInTheDrawPhase_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("draws");
        // The band runs from y 218 to 316. Each card takes 74 pixels in x and the next starts 75
        // further on: slot 1 covers 18 to 91, slot 3 covers 168 to 241, and the gap is a single
        // pixel.
        QTest::newRow("slot 1, top left corner") << 18 << 218 << false << 1 << false;
        QTest::newRow("slot 1, bottom right corner") << 91 << 316 << false << 1 << false;
        QTest::newRow("gap after slot 1") << 92 << 250 << false << 0 << false;
        QTest::newRow("slot 3 left edge, right button") << 168 << 250 << true << 3 << false;
        QTest::newRow("slot 3 right edge") << 241 << 250 << false << 3 << false;
        QTest::newRow("gap after slot 3, right button") << 242 << 250 << true << 0 << false;
        QTest::newRow("slot 4 left edge") << 243 << 300 << false << 4 << false;
        QTest::newRow("slot 5 right edge") << 391 << 300 << false << 5 << false;
        QTest::newRow("right of the cards") << 392 << 300 << false << 0 << false;
        // The band reaches past the cards to the sides, so a right press at its height does not
        // draw even where there is no card.
        QTest::newRow("left of the cards, right button") << 17 << 250 << true << 0 << false;
        QTest::newRow("below the band, left") << 200 << 317 << false << 0 << false;
        QTest::newRow("below the band, right") << 200 << 317 << true << 0 << true;
        QTest::newRow("above the band, right") << 100 << 217 << true << 0 << true;
    }
    void pressesInTheDrawPhase() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, right);
        QFETCH(int, slot);
        QFETCH(bool, draws);
        Table t;
        dealWith(t, {3, 39, 16, 48, 1});
        t.press(x, y, right ? Qt::RightButton : Qt::LeftButton);
        // With slot 0 in the row this demands that no slot is held.
        for (int s = 1; s <= 5; ++s) QCOMPARE(t.form.held(s), s == slot);
        QCOMPARE(t.form.dealPhase(), draws);
        if (slot) {
            // A second press on the same point must release the hold, with the right button as
            // with the left.
            t.press(x, y, right ? Qt::RightButton : Qt::LeftButton);
            QVERIFY(!t.form.held(slot));
        }
    }

    void rightPressOnTheTableDealsButNotOnItsControls() {
        Table t;
        // Right clicks on the labels stay with the labels. Had one reached the form, it would have
        // dealt a hand and taken a credit.
        QTest::mouseClick(t.form.Label9, Qt::RightButton);
        QTest::mouseClick(t.form.Label7, Qt::RightButton);
        QTest::mouseClick(t.form.Label6, Qt::RightButton);
        QTest::mouseClick(t.form.Label10, Qt::RightButton);
        QCOMPARE(G.Credits, std::int64_t(100));
        QVERIFY(t.form.dealPhase());
        QVERIFY(t.form.Timer1.enabled());
        QVERIFY(plat::sound::recorded().empty());

        pokertest::stackShuffle({2, 3, 4, 5, 6});
        t.press(150, 250, Qt::RightButton);  // the card band deals in the deal phase
        QVERIFY(!t.form.dealPhase());
        QCOMPARE(G.Credits, std::int64_t(99));
        QVERIFY(!t.form.Timer1.enabled());
        // In the draw phase the same point toggles a hold: x 150 lies in slot 2, which covers 93
        // to 166. The draw that follows therefore replaces four cards, which gives the 5 + 4
        // sounds below.
        t.press(150, 250, Qt::LeftButton);
        t.press(480, 120, Qt::RightButton);  // off the band: draws
        QVERIFY(t.form.dealPhase());
        QCOMPARE(pokertest::plays("snd20.wav").size(), std::size_t(5 + 4));
    }

    void creditAsksAndAddsAHundred_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("drawPhase");
        QTest::newRow("yes") << true << false;
        QTest::newRow("no") << false << false;
        QTest::newRow("yes, draw phase") << true << true;
    }
    void creditAsksAndAddsAHundred() {
        QFETCH(bool, yes);
        QFETCH(bool, drawPhase);
        Table t;
        if (drawPhase) dealWith(t, {2, 3, 4, 5, 6});
        const std::int64_t before = G.Credits;
        // The answer has to be queued before the click, since the box is asked for while the click
        // is being handled.
        testenv::MsgBoxes::answerNext(yes ? plat::MsgResult::Yes : plat::MsgResult::No);
        QTest::mouseClick(t.form.cmdCredits, Qt::LeftButton);
        QCOMPARE(testenv::MsgBoxes::calls().size(), std::size_t(1));
        const auto& box = testenv::MsgBoxes::calls()[0];
        QCOMPARE(box.text, "You currently have " + std::to_string(before) +
                               " credits.  Would you like to add an extra 100 credits to your bank?");
        QCOMPARE(box.title, std::string("Add Credits"));
        QCOMPARE(box.buttons, plat::MsgButtons::YesNo);
        QCOMPARE(box.icon, plat::MsgIcon::Information);
        QCOMPARE(G.Credits, before + (yes ? 100 : 0));
        QCOMPARE(G.Borrowed, std::int64_t(yes ? 100 : 0));
        // A yes rewrites the line with one space after the colon; a no leaves the two-space line
        // of the load or the deal. In the draw phase row, 99 credits become "Credits: 199".
        const std::string line = yes ? "Credits: " + std::to_string(before + 100) : "Credits:  " + std::to_string(before);
        QCOMPARE(t.form.Label9->caption(), line);
        // The box must not disturb a hand in progress, so the phase stays as it was.
        QCOMPARE(t.form.dealPhase(), !drawPhase);
    }

    void nextDealWritesTheCreditLineWithTwoSpaces() {
        Table t;
        testenv::MsgBoxes::answerNext(plat::MsgResult::Yes);
        t.form.cmdCredits->click();
        QCOMPARE(t.form.Label9->caption(), std::string("Credits: 200"));
        // The deal takes 1 from the 200 and writes the line anew.
        dealWith(t, {2, 3, 4, 5, 6});
        QCOMPARE(t.form.Label9->caption(), std::string("Credits:  199"));
    }

    void soundIconTogglesAndSaysSo() {
        Table t;
        QTest::mouseClick(t.form.Image4, Qt::LeftButton);
        QCOMPARE(G.SoundOn, 0);
        QTest::mouseClick(t.form.Image4, Qt::LeftButton);
        QCOMPARE(G.SoundOn, 1);
        const auto& boxes = testenv::MsgBoxes::calls();
        QCOMPARE(boxes.size(), std::size_t(2));
        QCOMPARE(boxes[0].text, std::string("Sound Now Off"));
        QCOMPARE(boxes[1].text, std::string("Sound Now On"));
        for (const auto& box : boxes) {
            QCOMPARE(box.title, std::string("Sound On/Off"));
            QCOMPARE(box.icon, plat::MsgIcon::Information);
            QCOMPARE(box.buttons, plat::MsgButtons::OK);
        }
    }

    void leavingTheTable_data() {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("finishHand");
        QTest::addColumn<int>("winnings");
        QTest::addColumn<int>("royals");
        // The winnings are net of the bet: 250 - 1 = 249. Leaving before the draw wins nothing
        // back, hence -1 and no counted hand.
        QTest::newRow("menu saves the visit") << true << true << 249 << 1;
        QTest::newRow("menu in the draw phase forfeits the bet") << true << false << -1 << 0;
        QTest::newRow("switch icon saves nothing") << false << true << 0 << 0;
    }
    void leavingTheTable() {
        QFETCH(bool, menu);
        QFETCH(bool, finishHand);
        QFETCH(int, winnings);
        QFETCH(int, royals);
        Table t;
        dealWith(t, {49, 50, 51, 52, 40});
        if (finishHand) {
            for (int slot = 1; slot <= 5; ++slot) t.holdSlot(slot);
            t.drawCards();
        }
        // Read before leaving, so that the switch icon can be shown to leave the file unchanged.
        const std::string before = t.tables.folder().read("STATS.DAT");

        // The cast gives both branches a common pointer type. Image3 is hidden during the draw
        // phase, so its row finishes the hand first.
        QTest::mouseClick(menu ? static_cast<QWidget*>(t.form.cmdQuit) : t.form.Image3, Qt::LeftButton);
        QCOMPARE(t.form.next(), menu ? Screen::Title : Screen::Blackjack);
        QVERIFY(t.form.isHidden());
        const auto file = t.tables.folder().read("STATS.DAT");
        if (!menu) {
            QCOMPARE(file, before);
            return;
        }
        const stats::Bytes bytes(file.begin(), file.end());
        const auto block = stats::blockOf("Jacks");
        QCOMPARE(stats::readField(bytes, block.position), std::int64_t(winnings));
        // Row 1 counts the royal flushes; the loop below checks that no other counter of the block
        // was touched.
        QCOMPARE(stats::readField(bytes, stats::rowPosition(block, 1)), std::int64_t(royals));
        for (int row = 2; row <= block.counters; ++row)
            QCOMPARE(stats::readField(bytes, stats::rowPosition(block, row)), std::int64_t(0));
    }

    void tableRefusesToClose() {
        Table t;
        // A plain close request is turned down and the table stays up; the menu button and the
        // switch icon do lead away from it.
        QVERIFY(!t.form.close());
        QVERIFY(t.form.isVisible());
    }
};

QTEST_MAIN(PokerCycleTest)
#include "test_poker_cycle.moc"
