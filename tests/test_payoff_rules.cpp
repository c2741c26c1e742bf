// The pay-line rules of the three games and the jackpot's share of a stake, without a window.
#include "payrules.h"
#include "themes.h"

#include <QtTest>

using namespace zephran::payrules;

// Checks the pay-line rules and the growth of the jackpot as plain functions, with no window and
// no global state. A line is written as three digits, one symbol per wheel from left to right;
// evaluate takes it with the game's multipliers and returns the row, the multiplier and the bonus
// together. Further tests cover isTopAward over the multiplier tables and jackpotAfterStake for
// single and repeated stakes. Registering Bonus here lets addColumn and QFETCH carry it as a test
// column.
Q_DECLARE_METATYPE(zephran::payrules::Bonus)

class PayRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Some symbols stand in for others. In game 0 a 7 completes a pair, so 7-3-3 counts as row 3;
    // in games 1 and 2 a 0 does so, and 4-0-4 counts as row 4. Lines without a row expect NoRow
    // with multiplier 0.
    void evaluatesTheLine_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<Bonus>("bonus");

        const Bonus none = Bonus::None;
        QTest::newRow("0: 7-0-7 top") << 0 << "707" << 0 << 50 << none;
        QTest::newRow("0: 0-0-7 top") << 0 << "007" << 0 << 50 << none;
        QTest::newRow("0: 7-0-0 top") << 0 << "700" << 0 << 50 << none;
        QTest::newRow("0: 7-7-7 top") << 0 << "777" << 0 << 50 << none;
        QTest::newRow("0: 7-3-3 row 3") << 0 << "733" << 3 << 10 << none;
        QTest::newRow("0: 6-6-7 row 6") << 0 << "667" << 6 << 2 << none;
        QTest::newRow("0: 1-7-1 row 1") << 0 << "171" << 1 << 20 << none;
        QTest::newRow("0: 3-3-4 nothing") << 0 << "334" << NoRow << 0 << none;
        QTest::newRow("0: 2-7-3 no bonus") << 0 << "273" << NoRow << 0 << none;

        QTest::newRow("1: 0-0-0 top") << 1 << "000" << 0 << 100 << none;
        QTest::newRow("1: 0-0-4 row 4") << 1 << "004" << 4 << 7 << none;
        QTest::newRow("1: 4-0-4 row 4") << 1 << "404" << 4 << 7 << none;
        QTest::newRow("1: 0-0-1 row 1") << 1 << "001" << 1 << 25 << none;
        QTest::newRow("1: 6-6-6 row 6") << 1 << "666" << 6 << 2 << none;
        // The free spins need the 7 on the middle wheel: 7-0-0 has it on the left and gets
        // nothing. A bonus line has BonusRow and multiplier 0, so it pays no credits itself.
        QTest::newRow("1: 0-7-0 free spins") << 1 << "070" << BonusRow << 0 << Bonus::FreeSpins;
        QTest::newRow("1: 4-7-4 free spins") << 1 << "474" << BonusRow << 0 << Bonus::FreeSpins;
        QTest::newRow("1: 7-7-7 free spins") << 1 << "777" << BonusRow << 0 << Bonus::FreeSpins;
        QTest::newRow("1: 7-0-0 nothing") << 1 << "700" << NoRow << 0 << none;
        QTest::newRow("1: 1-2-1 nothing") << 1 << "121" << NoRow << 0 << none;

        QTest::newRow("2: 0-0-0 top") << 2 << "000" << 0 << 100 << none;
        QTest::newRow("2: 7-0-7 row 6") << 2 << "707" << 6 << 1 << none;
        QTest::newRow("2: 7-7-7 row 6") << 2 << "777" << 6 << 1 << none;
        QTest::newRow("2: 0-0-7 row 6") << 2 << "007" << 6 << 1 << none;
        QTest::newRow("2: 4-0-4 row 4") << 2 << "404" << 4 << 10 << none;
        QTest::newRow("2: 5-5-0 row 5") << 2 << "550" << 5 << 5 << none;
        QTest::newRow("2: 0-6-0 spin til win") << 2 << "060" << BonusRow << 0 << Bonus::SpinTilWin;
        QTest::newRow("2: 3-6-3 spin til win") << 2 << "363" << BonusRow << 0 << Bonus::SpinTilWin;
        // The 7s outside would suit row 6, but the 6 in the middle makes this the bonus. In the
        // next row a middle 7 gives nothing, as game 2 has a different bonus symbol from game 1.
        QTest::newRow("2: 7-6-7 spin til win") << 2 << "767" << BonusRow << 0 << Bonus::SpinTilWin;
        QTest::newRow("2: 1-7-1 nothing") << 2 << "171" << NoRow << 0 << none;
    }
    void evaluatesTheLine() {
        QFETCH(int, game);
        QFETCH(QString, line);
        QFETCH(int, row);
        QFETCH(int, multiplier);
        QFETCH(Bonus, bonus);
        const Line symbols{line[0].digitValue(), line[1].digitValue(), line[2].digitValue()};
        const Outcome outcome = evaluate(game, symbols, zephran::payMultipliers(game));
        QCOMPARE(outcome.row, row);
        QCOMPARE(outcome.multiplier, multiplier);
        QCOMPARE(outcome.bonus, bonus);
    }

    // isTopAward gets a multiplier and the table but no row number. It can tell row 0 apart only
    // while no other row of the same game has the same multiplier, so a change to a table has to
    // keep that.
    void onlyRowZeroIsTheTopAward() {
        for (int game = 0; game < 3; ++game) {
            const Multipliers& m = zephran::payMultipliers(game);
            QVERIFY(isTopAward(m[0], m));
            for (int row = 1; row < 8; ++row) QVERIFY(!isTopAward(m[row], m));
        }
    }

    // A tenth of the stake is added: 30 on 99.99 gives 102.99, and a $1 coin adds 10 cents.
    void jackpotGrowsByATenthInWholeCents_data() {
        QTest::addColumn<float>("jackpot");
        QTest::addColumn<float>("stake");
        QTest::addColumn<float>("after");
        QTest::newRow("$1 coin") << 50.0f << 1.0f << 50.1f;
        QTest::newRow("$5 coin") << 50.0f << 5.0f << 50.5f;
        QTest::newRow("$10 coin") << 52.3f << 10.0f << 53.3f;
        QTest::newRow("re-bet of 3") << 50.0f << 3.0f << 50.3f;
        QTest::newRow("re-bet of 30") << 99.99f << 30.0f << 102.99f;
    }
    void jackpotGrowsByATenthInWholeCents() {
        QFETCH(float, jackpot);
        QFETCH(float, stake);
        QFETCH(float, after);
        QCOMPARE(jackpotAfterStake(jackpot, stake), after);
    }

    // A tenth has no exact binary form, so plain float additions would drift over many coins. The
    // result has to return to whole cents after each stake.
    void jackpotStaysOnWholeCentsOverManyCoins() {
        float jackpot = 50.0f;
        for (int i = 0; i < 3; ++i) jackpot = jackpotAfterStake(jackpot, 1.0f);
        QCOMPARE(jackpot, 50.3f);
        // Goes on from the three coins above to 1000 in total, which add 1000 * 0.10 = 100 to the
        // starting 50.
        for (int i = 3; i < 1000; ++i) jackpot = jackpotAfterStake(jackpot, 1.0f);
        // The plain == is deliberate: QCOMPARE would accept a float that is slightly off, and 150
        // can be stored exactly.
        QVERIFY(jackpot == 150.0f);
    }
};

// Runs without an application object, since the rules need no window or event loop.
QTEST_APPLESS_MAIN(PayRulesTest)
#include "test_payoff_rules.moc"
