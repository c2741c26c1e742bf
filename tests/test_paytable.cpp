// The pay table: row amounts, symbol tiles per game and the payout count-up.
#include "clock.h"
#include "graphics.h"
#include "sound.h"
#include "state.h"
#include "testenv.h"
#include "timer.h"

#include <QtTest>

using namespace zephran;

namespace {

// Checks the pay table on the window: the amounts of its seven rows, the symbol tiles beside them
// and the count-up of a win. The amount tests draw over a marker colour; rowDiff compares a row's
// cells with the digit strip and untouchedBesideRows checks the rest, both finding the cells
// through cellsOf. The count-up tests call CollectWinnings and then compare G, the recorded sounds
// and the tick count with one sound and one wait per credit. expectedDelay holds the wait that
// belongs to each number of credits left.
constexpr plat::Color Marker = plat::rgb(1, 2, 3);

// x and y are the top left corner of a row's first amount cell; `count` cells of 16 by 21 pixels
// follow to the right.
struct Cells {
    int x;
    int y;
    int count;
};
// Amount cells of a row: four on the left (rows 0 to 3), three on the right (rows 4 to 6).
Cells cellsOf(int row) { return row < 4 ? Cells{125, 290 + 32 * row, 4} : Cells{279, 290 + 32 * (row - 4), 3}; }

// Empty when the row shows `shown`: digits, or '-' for the unlit glyph at x 159 of the strip.
QString rowDiff(const plat::Surface& window, int row, const QString& shown) {
    const Cells c = cellsOf(row);
    // A text of the wrong length is reported as a mistake in the test; a shorter one would
    // otherwise be read past its end in the loop below.
    if (shown.size() != c.count) return "wrong cell count in the test";
    for (int i = 0; i < c.count; ++i) {
        // Digit d starts at 16 * d, so the 9 takes columns 144 to 159. The unlit glyph begins on
        // that last column, one before the blank cell that the meters use at 160.
        const int glyphX = shown[i] == '-' ? 159 : (shown[i].unicode() - '0') * 16;
        if (!testenv::sameBlock(window, c.x + 16 * i, c.y, graphics().Digits, glyphX, 0, 16, 21))
            return QString("row %1 cell %2 ('%3') differs").arg(row).arg(i).arg(shown[i]);
    }
    return {};
}

// Whether every pixel outside the given rows' amount cells still shows the marker.
bool untouchedBesideRows(const plat::Surface& s, const QList<int>& rows) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            bool inCells = false;
            for (int row : rows) {
                const Cells c = cellsOf(row);
                // The right and bottom limits lie outside the cells. Row 5, for example, covers x
                // 279 to 326 and y 322 to 342.
                inCells |= x >= c.x && x < c.x + 16 * c.count && y >= c.y && y < c.y + 21;
            }
            if (!inCells && s.pixel(x, y) != Marker) return false;
        }
    return true;
}

// Keeps the sounds played from memory and leaves out those from files. The light's bells come from
// memory as well, so the result is credit sounds only as long as the light does not flash during
// the test.
std::vector<plat::sound::Played> creditSounds() {
    std::vector<plat::sound::Played> out;
    for (const auto& p : plat::sound::recorded())
        if (p.source == "memory") out.push_back(p);
    return out;
}

// The step delays of the count-up, by the credits still to come.
std::uint32_t expectedDelay(int left) {
    // The limits themselves belong to the slower step: 1001 credits left give 25 ms, but 1000 give
    // 27.
    if (left > 1000) return 25;
    if (left > 500) return 27;
    if (left > 250) return 29;
    if (left > 125) return 31;
    if (left > 50) return 37;
    if (left > 25) return 50;
    if (left > 12) return 75;
    if (left > 6) return 100;
    if (left > 3) return 125;
    return 225;
}

}  // namespace

class PayTableTest : public QObject {
    Q_OBJECT

private slots:
    // Amounts stand right-aligned with unlit cells in front, and an amount of 0 shows no digit at
    // all. Rows 4 to 6 have three cells, so their expected texts are one shorter.
    void winAmountWritesOneRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("row 2, 45") << 2 << 45 << "--45";
        QTest::newRow("row 0, 1500") << 0 << 1500 << "1500";
        QTest::newRow("row 1, 100") << 1 << 100 << "-100";
        QTest::newRow("row 3, 0 all unlit") << 3 << 0 << "----";
        QTest::newRow("row 4, 300") << 4 << 300 << "300";
        QTest::newRow("row 5, 12") << 5 << 12 << "-12";
        QTest::newRow("row 6, 7") << 6 << 7 << "--7";
    }
    void winAmountWritesOneRow() {
        QFETCH(int, row);
        QFETCH(int, amount);
        QFETCH(QString, shown);
        testenv::Machine m;
        m.w().surface().fill(Marker);
        m.w().WinAmount(row, amount);
        const QString diff = rowDiff(m.w().surface(), row, shown);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Leaves out only the tested row, so a digit written into another row or beside the cells
        // is caught.
        QVERIFY(untouchedBesideRows(m.w().surface(), {row}));
    }

    void payoffValuesAtWagerZeroUnlightEveryAmount() {
        testenv::Machine m;
        m.w().surface().fill(Marker);
        m.w().PayoffValues(0, 7, 0);
        for (int row = 0; row < 7; ++row) {
            const QString diff = rowDiff(m.w().surface(), row, row < 4 ? "----" : "---");
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
        // Row 7 has no amount: nothing else is drawn.
        QVERIFY(untouchedBesideRows(m.w().surface(), {0, 1, 2, 3, 4, 5, 6}));
    }

    // The theme number is not the game number: theme 3 plays game 2. The amounts are multiplier
    // times wager, so at wager 30 its top row shows 100 * 30 = 3000 and fills all four cells.
    void payoffValuesForTheWager_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<float>("wager");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("game 0, wager 3") << 0 << 3.0f << QStringList{"-150", "--60", "--45", "--30", "-18", "-12", "--6"};
        QTest::newRow("game 1, wager 1") << 1 << 1.0f << QStringList{"-100", "--25", "--15", "--10", "--7", "--5", "--2"};
        QTest::newRow("game 2, wager 30") << 3 << 30.0f << QStringList{"3000", "-750", "-450", "-360", "300", "150", "-30"};
    }
    void payoffValuesForTheWager() {
        QFETCH(int, theme);
        QFETCH(float, wager);
        QFETCH(QStringList, rows);
        testenv::Machine m;
        m.w().mnuGames_Click(theme);
        // The fill comes after the theme change, so amounts drawn by the change itself cannot pass
        // for the work of PayoffValues.
        m.w().surface().fill(Marker);
        m.w().PayoffValues(0, 7, wager);
        for (int row = 0; row < 7; ++row) {
            const QString diff = rowDiff(m.w().surface(), row, rows[row]);
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
    }

    // The tiles are 32 pixels wide, so they overlap by 5 columns at a spacing of 27 and by 4 at
    // 28.
    void symbolTilesOverlapByGame_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("spacing");
        QTest::newRow("Zephran") << 0 << 27;
        QTest::newRow("Duzed uzu Zivo") << 1 << 27;
        QTest::newRow("Dizid aru Dodaruv") << 2 << 28;
        QTest::newRow("Zidoziraradur Ovodo") << 3 << 28;
    }
    void symbolTilesOverlapByGame() {
        QFETCH(int, theme);
        QFETCH(int, spacing);
        testenv::Machine m;
        m.w().mnuGames_Click(theme);
        plat::Surface& s = m.w().surface();
        const plat::Surface& tiles = m.w().Picture3;
        s.fill(Marker);
        m.w().PayoffSymbols();
        for (int row = 0; row < 7; ++row) {
            // Four rows stand in the left column and three in the right, while the tile picture
            // has three symbols to a line. Row 5 is drawn at 36 + 154 = 190, 285 + 32 = 317, with
            // its tile taken from 64, 32.
            const int left = 36 + 154 * (row / 4), top = 285 + 32 * (row % 4);
            const int sx = (row % 3) * 32, sy = (row / 3) * 32;
            // The later tile lies on top: the first two show only their first `spacing` columns.
            for (int k = 0; k < 2; ++k)
                QVERIFY2(testenv::sameBlock(s, left + spacing * k, top, tiles, sx, sy, spacing, 32),
                         qPrintable(QString("row %1 tile %2").arg(row).arg(k)));
            // The third tile is drawn last, so all its 32 columns are visible. The pixels right
            // after it and just before the first tile must keep the marker.
            QVERIFY(testenv::sameBlock(s, left + 2 * spacing, top, tiles, sx, sy, 32, 32));
            QCOMPARE(s.pixel(left + 2 * spacing + 32, top), Marker);
            QCOMPARE(s.pixel(left - 1, top), Marker);
        }
        // Symbol 7 appears once and not three times. Its tile is at 7 % 3 = 1 across and 7 / 3 = 2
        // down, which is 32, 64, and y 381 is the fourth line, 285 + 3 * 32.
        QVERIFY(testenv::sameBlock(s, 195, 381, tiles, 32, 64, 32, 32));
        QCOMPARE(s.pixel(195 + 32, 381), Marker);
        QCOMPARE(s.pixel(194, 381), Marker);
    }

    void collectWinningsCountsOneCreditAStep() {
        testenv::Machine m;
        G.Credits = 500;
        G.Winnings[0] = 10;
        G.Wager = 3;
        plat::sound::clearRecorded();
        const std::uint32_t t0 = plat::GetTickCount();

        // A timer due between the steps sees the state of that moment: events are dispatched.
        plat::Timer probe;
        QString rowWhenDispatched;
        float creditsWhenDispatched = 0;
        probe.onTimer = [&] {
            rowWhenDispatched = rowDiff(m.w().surface(), 5, "--1").isEmpty() ? "--1" : "other";
            creditsWhenDispatched = G.Credits;
            // The probe switches itself off, so the values kept are those of its first call and
            // not of a later one.
            probe.setEnabled(false);
        };
        // The count-up of three credits takes 675 ms, so a timer of 300 ms falls due in the
        // middle, after the second sound at 225 and before the third at 450.
        probe.setInterval(300);
        probe.setEnabled(true);

        m.w().CollectWinnings(5, 3);

        QCOMPARE(G.Credits, 503.0f);
        QCOMPARE(G.Winnings[0], 13.0f);
        QCOMPARE(G.Wager, std::int16_t(0));
        const auto sounds = creditSounds();
        QCOMPARE(int(sounds.size()), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sounds[std::size_t(i)].tick, t0 + 225u * std::uint32_t(i));
            QCOMPARE(sounds[std::size_t(i)].flags, 7u);
        }
        // Three waits of 225 ms, since three or fewer credits left use the slowest step.
        QCOMPARE(plat::GetTickCount(), t0 + 675u);  // the final step shows 0 and ends at once
        QCOMPARE(rowWhenDispatched, QString("--1"));
        // G.Credits already holds the full 503 while the row still shows 1, so code that runs
        // during the count-up sees the final sum.
        QCOMPARE(creditsWhenDispatched, 503.0f);
        const QString diff = rowDiff(m.w().surface(), 5, "---");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // 503 reads __503.00, so the 5 is in the third cell at 89 + 2 * 16 = 121 and its glyph at
        // 5 * 16 = 80. The next check finds the point after five cells, at 169.
        QVERIFY(testenv::sameBlock(m.w().surface(), 121, 52, graphics().Digits, 80, 0, 16, 21));  // 5 of 503
        QVERIFY(testenv::sameBlock(m.w().surface(), 169, 52, graphics().Digits, 176, 0, 4, 21));
    }

    void collectWinningsOfNothingShowsTheRowUnlit() {
        testenv::Machine m;
        G.Credits = 500;
        plat::sound::clearRecorded();
        // Lights the row first, so that an unlit row afterwards proves CollectWinnings drew it
        // even with nothing to pay.
        m.w().WinAmount(1, 99);
        const std::uint32_t t0 = plat::GetTickCount();
        m.w().CollectWinnings(1, 0);
        QCOMPARE(G.Credits, 500.0f);
        QCOMPARE(G.Winnings[0], 0.0f);
        QVERIFY(creditSounds().empty());
        // Without a credit to count there is no step and so no wait: the clock must not move.
        QCOMPARE(plat::GetTickCount(), t0);
        const QString diff = rowDiff(m.w().surface(), 1, "----");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void countUpSpeedFollowsTheCreditsLeft() {
        testenv::Machine m;
        m.w().Timer1.setEnabled(false);  // the banner's first tick would flash the light meanwhile
        G.GameNum = 1;
        G.Credits = 0;
        plat::sound::clearRecorded();
        // 1002 is just enough to pass through all ten delays: after the first step 1001 credits
        // are left, the single case of 25 ms, and from 1000 on the next delay applies.
        const int amount = 1002;
        m.w().CollectWinnings(0, amount);
        QCOMPARE(G.Credits, float(amount));
        QCOMPARE(G.Winnings[1], float(amount));
        const auto sounds = creditSounds();
        QCOMPARE(int(sounds.size()), amount);
        for (int i = 1; i < amount; ++i) {
            // The gap before sound i belongs to the step that left amount - i credits: the second
            // sound, i = 1, follows the step that left 1001.
            const int left = amount - i;  // credits still to come after the step before
            const std::uint32_t gap = sounds[std::size_t(i)].tick - sounds[std::size_t(i - 1)].tick;
            if (gap != expectedDelay(left))
                QFAIL(qPrintable(QString("with %1 left the step took %2 ms").arg(left).arg(gap)));
        }
        // The loop measures gaps between sounds, so the wait after the last one is checked here;
        // with no credits left it is still the slowest, 225 ms.
        QCOMPARE(plat::GetTickCount() - sounds.back().tick, 225u);
    }
};

QTEST_MAIN(PayTableTest)
#include "test_paytable.moc"
