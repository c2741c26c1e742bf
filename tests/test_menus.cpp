// Menus and settings: theme changes and their bank rules, bet amount, digit colours, spin
// speed, sound, the six toggles, borrowing, auto spin, the manual and quitting.
#include "graphics.h"
#include "help.h"
#include "sound.h"
#include "sounds.h"
#include "state.h"
#include "testenv.h"
#include "themes.h"

#include <QtTest>

using namespace zephran;

namespace {

// Each click on Label1(1) puts in one coin and takes its price from the credits. At the bet in
// force when a Machine starts, a coin costs 1, so two coins bring 500 credits down to 498.
void insertCoins(Slots& w, int coins) {
    for (int i = 0; i < coins; ++i) w.Label1_Click(1);
}

// N is deduced from the array, so one helper reads the ticks of menu groups of any size, in index
// order.
template <std::size_t N>
QList<bool> marks(const std::array<plat::MenuItem*, N>& group) {
    QList<bool> on;
    for (auto* item : group) on << item->checked();
    return on;
}

// The expected ticks of a group where one choice excludes the others: onlyMark(4, 1) gives false,
// true, false, false. An index outside the count gives a list with no tick at all.
QList<bool> onlyMark(int count, int index) {
    QList<bool> on;
    for (int i = 0; i < count; ++i) on << (i == index);
    return on;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first fills the
// table that its namesake then runs through, row by row. Settings live in the global G, so each
// test builds its own Machine and counts on the opening state that follows: 500 credits, no coins
// in.
class MenusTest : public QObject {
    Q_OBJECT
private slots:
    void fileMenuGreysTheThemeInPlay_data() {
        QTest::addColumn<int>("theme");
        for (int t = 0; t < 4; ++t) QTest::newRow(theme(t).menuCaption) << t;
    }
    void fileMenuGreysTheThemeInPlay() {
        QFETCH(int, theme);
        testenv::Machine m;
        m.w().mnuChange[std::size_t(theme)]->click();
        // The grey state is read only after the menu has been opened, following the change of
        // theme.
        m.w().menu0->open();
        for (int i = 0; i < 4; ++i) QCOMPARE(m.w().mnuChange[std::size_t(i)]->enabled(), i != theme);
    }

    void changeGameKeepsTheBankAndTheCoins() {
        testenv::Machine m;
        // Two coins leave 498 credits while the bankroll stays at 500. A change of theme has to
        // carry over all three figures, the wager of 2 included.
        insertCoins(m.w(), 2);
        QCOMPARE(G.Credits, 498.0f);
        // Taken after the coins went in, so the later comparison covers only the switch to theme 1
        // and back.
        const float jackpot0 = G.Jackpot[0];
        m.w().mnuChange[1]->click();
        QCOMPARE(G.GameNum, std::int16_t(1));
        QCOMPARE(G.Credits, 498.0f);
        QCOMPARE(G.Bankroll, 500.0f);
        QCOMPARE(G.Wager, std::int16_t(2));
        QCOMPARE(G.Jackpot[1], 50.0f);
        QCOMPARE(G.KeepCredits, std::int16_t(0));
        QCOMPARE(marks(m.w().mnuGames), onlyMark(4, 1));
        QCOMPARE(m.w().caption(), std::string("Duzed uzu Zivo 95"));

        m.w().mnuChange[0]->click();
        QCOMPARE(G.Jackpot[0], jackpot0);
        QCOMPARE(G.Wager, std::int16_t(2));
        QCOMPARE(m.w().caption(), std::string("Zephran Slots 95"));

        // The coins inserted under theme 0 are spent on the next pull, on theme 1's wheels.
        m.w().mnuChange[1]->click();
        // Label1(0) pulls the handle. The wager of 2 moves to LastWager, and the spin is counted
        // under theme 1 while theme 0's count stays at 0.
        m.w().Label1_Click(0);
        QCOMPARE(G.LastWager, std::int16_t(2));
        QCOMPARE(G.Spins[0], 0);
        QVERIFY(G.Spins[1] >= 1);
    }

    void newGameStartsANewBankForTheChosenGameOnly() {
        testenv::Machine m;
        G.Credits = 2345;
        G.Bankroll = 1500;
        // Each theme gets its own figures, so that clearing the wrong entry, or all of them, would
        // show up in the checks below.
        G.Spins = {7, 8, 9, 0};
        G.Wagers = {70, 80, 90, 0};
        G.Winnings = {17, 18, 19, 0};
        G.Jackpot = {61, 62, 63, 0};
        G.LastWager = 3;
        insertCoins(m.w(), 2);
        m.w().mnuGames[2]->click();
        QCOMPARE(G.Credits, 500.0f);
        QCOMPARE(G.Bankroll, 500.0f);
        QCOMPARE(G.GameNum, std::int16_t(2));
        QCOMPARE(G.FlagSet, std::int16_t(0));
        QCOMPARE(G.Spins[2], 0);
        QCOMPARE(G.Wagers[2], 0.0f);
        QCOMPARE(G.Winnings[2], 0.0f);
        QCOMPARE(G.Jackpot[2], 50.0f);
        QCOMPARE(G.Spins[0], 7);
        // The two coins went in under theme 0 at 1 each, so its 70 becomes 72 and stays there;
        // only entry 2 is reset, its jackpot going from 63 to 50.
        QCOMPARE(G.Wagers[0], 72.0f);
        QCOMPARE(G.Spins[1], 8);
        QCOMPARE(G.Jackpot[1], 62.0f);
        // Unlike a change of bet, a new game leaves both LastWager and the coins already inserted
        // as they were.
        QCOMPARE(G.LastWager, std::int16_t(3));
        QCOMPARE(G.Wager, std::int16_t(2));
        QCOMPARE(marks(m.w().mnuGames), onlyMark(4, 2));
        QCOMPARE(m.w().caption(), std::string("Dizid aru Dodaruv 95"));
    }

    void betAmountLosesInsertedCoins_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("bet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("color");
        QTest::addColumn<float>("maxWager");
        // The last column is three coins at the row's bet: 3 x 10 = 30 for the first row.
        QTest::newRow("$10") << 0 << 10.0f << "$10" << 9 << 30.0f;
        QTest::newRow("$5") << 1 << 5.0f << "$5" << 12 << 15.0f;
        QTest::newRow("$1") << 2 << 1.0f << "$1" << 14 << 3.0f;
    }
    void betAmountLosesInsertedCoins() {
        QFETCH(int, index);
        testenv::Machine m;
        // Set to a value other than 0 so that the click can be seen to clear it.
        G.LastWager = 3;
        insertCoins(m.w(), 2);
        m.w().mnuBet[std::size_t(index)]->click();
        QCOMPARE(G.Wager, std::int16_t(0));
        QCOMPARE(G.LastWager, std::int16_t(0));
        // The two coins are not paid back: the wager drops to 0 but the credits stay at 498.
        QCOMPARE(G.Credits, 498.0f);
        QTEST(G.Bet, "bet");
        QTEST(QString::fromStdString(G.BetText), "text");
        QTEST(int(G.BetTextColor), "color");
        QTEST(G.MaxWager, "maxWager");
        QCOMPARE(marks(m.w().mnuBet), onlyMark(3, index));
    }

    void digitColors_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("labelColor");
        const char* names[] = {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"};
        // Label colours repeat, with 12 serving Blue, Green and Yellow, so the colour alone cannot
        // tell which digits were chosen; the picture comparison in the test does that.
        const int colors[] = {12, 14, 12, 15, 10, 14, 12};
        for (int i = 0; i < 7; ++i) QTest::newRow(names[i]) << i << colors[i];
    }
    void digitColors() {
        QFETCH(int, index);
        testenv::Machine m;
        m.w().mnuDigits[std::size_t(index)]->click();
        const Graphics& g = graphics();
        // The strip in use must match the chosen colour's strip over the whole 181 x 21 block.
        QVERIFY(testenv::sameBlock(g.Digits, 0, 0, g.Image1[std::size_t(index)], 0, 0, 181, 21));
        QTEST(int(G.LabelColor), "labelColor");
        QCOMPARE(marks(m.w().mnuDigits), onlyMark(7, index));
    }

    void spinSpeed_data() {
        // A larger delay means slower wheels, so the values rise from Very Fast to Slow.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delay");
        QTest::newRow("Very Fast") << 0 << 10;
        QTest::newRow("Fast") << 1 << 25;
        QTest::newRow("Medium") << 2 << 40;
        QTest::newRow("Slow") << 3 << 60;
    }
    void spinSpeed() {
        QFETCH(int, index);
        testenv::Machine m;
        m.w().mnuSpeed[std::size_t(index)]->click();
        QTEST(int(G.SpinDelay), "delay");
        QCOMPARE(marks(m.w().mnuSpeed), onlyMark(4, index));
    }

    void borrowTwice_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("amount");
        const float amounts[] = {1000, 500, 250, 100, 50};
        for (int i = 0; i < 5; ++i) QTest::newRow(qPrintable(QString("$%1").arg(amounts[i]))) << i << amounts[i];
    }
    void borrowTwice() {
        QFETCH(int, index);
        QFETCH(float, amount);
        testenv::Machine m;
        // Borrowing twice shows that the loan is added each time and not set once: with 1000,
        // credits and bankroll both reach 500 + 2 x 1000 = 2500.
        m.w().mnuBorrow[std::size_t(index)]->click();
        m.w().mnuBorrow[std::size_t(index)]->click();
        QCOMPARE(G.Credits, 500 + 2 * amount);
        QCOMPARE(G.Bankroll, 500 + 2 * amount);
    }

    void soundOffSilencesEverySound() {
        testenv::Machine m;
        m.w().mnuSound[1]->click();
        QCOMPARE(G.SoundOn, std::int16_t(0));
        QCOMPARE(marks(m.w().mnuSound), onlyMark(2, 1));
        // The main switch leaves the six separate toggles ticked, so the silence below comes from
        // SoundOn alone.
        QCOMPARE(marks(m.w().mnuSounds), QList<bool>(6, true));
        // Emptied after the click, so only the four calls below can put anything in the record.
        plat::sound::clearRecorded();
        PlayBonusSound();
        PlayLightSound();
        PlayCoinSound();
        PlayWinSound();
        QVERIFY(plat::sound::recorded().empty());

        m.w().mnuSound[0]->click();
        QCOMPARE(G.SoundOn, std::int16_t(1));
        QCOMPARE(marks(m.w().mnuSound), onlyMark(2, 0));
        PlayBonusSound();
        // The record was not cleared again, so a count of exactly one also shows that switching
        // sound back on records nothing itself.
        QCOMPARE(plat::sound::recorded().size(), std::size_t(1));
    }

    void soundTogglesFlipTheirMarkOnly() {
        testenv::Machine m;
        // Toggle 4 governs the coin sound, which stays silent below although SoundOn is still 1.
        m.w().mnuSounds[4]->click();
        QCOMPARE(marks(m.w().mnuSounds), QList<bool>({true, true, true, true, false, true}));
        plat::sound::clearRecorded();
        PlayCoinSound();
        QVERIFY(plat::sound::recorded().empty());
        QCOMPARE(G.SoundOn, std::int16_t(1));
        m.w().mnuSounds[4]->click();
        QCOMPARE(marks(m.w().mnuSounds), QList<bool>(6, true));
    }

    void autoSpinFlips() {
        testenv::Machine m;
        QVERIFY(!m.w().mnuAuto->checked());
        m.w().mnuAuto->click();
        QVERIFY(m.w().mnuAuto->checked());
        m.w().mnuAuto->click();
        QVERIFY(!m.w().mnuAuto->checked());
    }

    void manualOpensTheHelpFile() {
        testenv::Machine m;
        // The counter is compared with its value before the click, so earlier showings do not
        // matter.
        const int before = plat::help::timesShown();
        m.w().mnuHelp->click();
        QCOMPARE(plat::help::timesShown(), before + 1);
        // Only the end of the path is compared, which leaves the folder free to differ.
        QVERIFY(QString::fromStdString(plat::help::helpFile()).endsWith("ZEPHRAN.HLP"));
    }

    void quitEndsTheProgram() {
        testenv::Machine m;
        // The click runs inside endsProgram, which reports whether it ended the program.
        QVERIFY(testenv::endsProgram([&] { m.w().mnuQuit->click(); }));
    }
};

// Supplies main, which creates the application object and runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MenusTest)
#include "test_menus.moc"
